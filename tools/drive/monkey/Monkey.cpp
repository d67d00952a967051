/*
 * Runs rounds of random mischief, a check that nothing is left steering, and one sensible errand,
 * until the game time is up or something fails. OnFrame hangs on the session's frame event, so the
 * ledger and the time watch also look at the frames that mischief and errands run from inside.
 * Failures meet in m_journal, and IsWell reads it between steps to end the run. Summarise then
 * turns the journal and the counters into the report.
 */
#include "tools/drive/monkey/Monkey.h"

#include "game/combat/movement/PlayerMove.h"
#include "game/flow/level/ActionGameMode.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Widget.h"
#include "tools/drive/Sight.h"
#include "tools/drive/monkey/Errands.h"
#include "tools/drive/monkey/Ledger.h"
#include "tools/drive/monkey/Mischief.h"
#include "tools/drive/monkey/TimeWatch.h"

namespace Qelvar::Drive {

namespace {

/// The objects that stand for a screen each; the scenes count too.
constexpr std::string_view Screens[] = {
    "AbilitySelect",    "ReviveOffer",   "ReviveAlly", "Support", "BossHealth", "ExitPanel",
    "EndScreen",        "BadgeProgress", "Settings",   "AdCard",  "Squad",      "Unit",
    "EquipmentInfo",    "Shop",          "Map",        "Honors",  "TasksPage",  "BadgesPage",
    "AchievementsPage", "NewItems",      "NewUnit",    "RateYes"};
// Squad stands twice to be opened twice as often: two draws in five.
constexpr std::string_view LobbyPages[] = {"Squad", "Squad", "Shop", "Honors", "Map"};

/// Takes turns at mischief and at errands, while its watchers look at every frame.
class Monkey final : public Tracked {
public:
    // m_mischief and m_errands are handed references to members, so m_dice and m_journal must stay
    // declared before them. OnFrame is added in the body, when all that it uses has been built.
    Monkey(Session& a_session, const MonkeyOptions& a_options)
        : m_session(a_session), m_options(a_options), m_dice(RandomStream(a_session.Options().seed).Next()),
          m_journal(a_session, a_options.trace), m_mischief(a_session, m_dice, m_journal),
          m_errands(a_session, m_journal) {
        a_session.e_onFrame.Add(this, &Monkey::OnFrame);
    }

    void Run() {
        // The time is looked at only between rounds, so a long errand can carry the run past its
        // minutes.
        while (IsWell() && m_session.GameSeconds() < m_options.minutes * 60) {
            MakeMischief();
            CheckStick();
            // The second IsWell keeps an errand that was cut short by a failure or by the
            // session's end from counting as a stall.
            if (IsWell() && !RunErrand() && IsWell()) {
                ++m_stalls;
                m_journal.Fail("no input leads on from\n" + Sight::Dump());
            }
        }
    }

    void Summarise(Report& o_report) const {
        if (m_journal.HasFailed()) {
            fmt::print(stderr, "{}", m_journal.LastActions());
            o_report.Fail(m_journal.Fault());
        }
        std::vector<std::string> missed;
        for (const std::string_view screen : Screens)
            if (!m_seen.contains(screen)) missed.emplace_back(screen);
        // m_seen holds scene names too, so seen and missed need not add up to the 22 screens: two
        // scenes and 20 screens make 22 seen, with 2 still missed.
        o_report.Add("stalls", m_stalls);
        o_report.Add("screens_seen", m_seen.size());
        o_report.Add("screens_missed", missed);
        o_report.Add("transactions", m_ledger.Transactions());
    }

private:
    bool IsWell() const { return m_session.IsRunning() && !m_journal.HasFailed(); }

    void MakeMischief() {
        // Counts the screen that the last errand ended on, before the first act can close it.
        LookAround();
        for (int acts = m_dice.Range(1, 30); acts > 0 && IsWell(); --acts) {
            m_mischief.Act();
            if (IsWell()) LookAround();
        }
    }

    void LookAround() {
        if (!Scenes::ActiveName().empty()) m_seen.insert(Scenes::ActiveName());
        for (const VisibleWidget& seen : VisibleWidgets()) {
            const std::string& name = seen.widget->GetObject().Name();
            if (std::ranges::count(Screens, name) > 0) m_seen.insert(name);
        }
    }

    void CheckStick() {
        if (!IsWell()) return;
        m_mischief.HandsOff();
        // Gives the game frames in which to take in the releases. After them nothing is down, so a
        // stick or a move that is not at zero is a leftover.
        m_session.Frames(2);
        for (const Joystick* stick : Scenes::FindAll<Joystick>(ESearch::All))
            if (stick->IsHeld() || stick->Direction() != Vec2(0)) m_journal.Fail("the stick is held by no finger");
        for (const PlayerMove* move : Scenes::FindAll<PlayerMove>())
            if (move->MoveInput != Vec2(0)) m_journal.Fail("the leader is steered by nobody");
    }

    /// Each ends where something has just begun, so that the next mischief falls into fades and animations.
    bool RunErrand() {
        // Without control no errand can start, and Run reports that as a stall.
        if (!m_errands.RegainControl()) return false;
        const float roll = m_dice.Value();
        const ActionGameMode* level = ActionGameMode::Current();
        if (!level) {
            if (roll < 0.2F) return m_errands.Depart();
            return m_errands.Open(LobbyPages[m_dice.Range(0, static_cast<int>(std::size(LobbyPages)))]);
        }
        // The one roll is shared out: below 0.03 leaves the level, from there to 0.25 plays idly,
        // and the rest fights. A roll of 0.1 is thus Idle.
        if (level->IsOver() || roll < 0.03F) return m_errands.LeaveLevel();
        const Bot::EMood mood = roll < 0.25F ? Bot::EMood::Idle : Bot::EMood::Fight;
        const bool isLong = m_dice.Value() < 0.25F;
        m_errands.Play(isLong ? m_dice.Range(30.0F, 200.0F) : m_dice.Range(1.0F, 30.0F), mood, !isLong);
        return true;
    }

    void OnFrame() {
        if (m_journal.HasFailed()) return;
        if (const Failure failure = m_ledger.Audit()) m_journal.Fail(*failure);
        if (const Failure failure = m_timeWatch.Check()) m_journal.Fail(*failure);
        if (m_options.drawEvery > 0 && m_session.GameSeconds() >= m_nextDraw) {
            // Moves on by the interval, not from the current time, so late frames do not add up to
            // a drift. It starts at 0, so the first frame that gets here is drawn.
            m_nextDraw += m_options.drawEvery;
            m_session.Draw();
        }
        // Comes last, so that an error logged while drawing is caught in the same frame.
        if (m_session.ErrorCount() > 0) m_journal.Fail("an error was logged");
    }

    Session& m_session;
    MonkeyOptions m_options;
    RandomStream m_dice;
    Journal m_journal;
    Mischief m_mischief;
    Errands m_errands;
    Ledger m_ledger;
    TimeWatch m_timeWatch;
    // std::less<> lets Summarise look up a string_view without making a string of it.
    std::set<std::string, std::less<>> m_seen;
    int m_stalls = 0;
    double m_nextDraw = 0;
};

} // namespace

void RunMonkey(Session& a_session, const MonkeyOptions& a_options, Report& o_report) {
    Monkey monkey(a_session, a_options);
    monkey.Run();
    monkey.Summarise(o_report);
}

} // namespace Qelvar::Drive
