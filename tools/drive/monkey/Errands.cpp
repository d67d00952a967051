/*
 * Gets simple goals done in the running game by looking at what is visible, tapping or walking one
 * step, and looking again. Most errands go through Pursue, which repeats a step until the goal
 * holds, the patience runs out or the journal has a fault; Play leaves the loop to the bot. Pursue
 * notes when it started and StepTowardsPage reads that time, so this step belongs inside a Pursue.
 */
#include "tools/drive/monkey/Errands.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/modes/LobbyGameMode.h"
#include "platform/ui/Widget.h"
#include "tools/drive/Sight.h"

namespace Qelvar::Drive {

namespace {

constexpr float PatienceSeconds = 60;
constexpr float GlanceSeconds = 0.2F;

bool IsLeavingScene() {
    const LobbyGameMode* lobby = LobbyGameMode::Current();
    return GameInstance::IsLoadingScene() || (lobby && lobby->IsDeparting());
}

// Needs a current level, as the pointer is used untested; callers check for one first.
bool LevelAsks() {
    const ActionGameMode* level = ActionGameMode::Current();
    return level->State() == ActionGameMode::EActionState::PAUSED || !level->Player()->Alive();
}

} // namespace

bool Errands::RegainControl() {
    m_journal.Note("regain control");
    // The test also acts: it takes the stick with a zero push, and Pursue lets go of it at the
    // end.
    const auto inControl = [this] {
        if (!GameMode::Initialized() || IsLeavingScene()) return false;
        const ActionGameMode* level = ActionGameMode::Current();
        if (level && level->IsOver()) return Sight::IsTappable("Next");
        return !(level && LevelAsks()) && m_hands.Steer(Vec2(0));
    };
    return Pursue(inControl, [this] {
        if (!Dismiss()) m_session.Wait(GlanceSeconds);
    });
}

void Errands::Play(float a_seconds, Bot::EMood a_mood, bool a_stopsAtOffers) {
    m_journal.Note("{} for {:.0f} s", a_mood == Bot::EMood::Idle ? "idle" : "fight", a_seconds);
    const Ref level = ActionGameMode::Current();
    m_bot.PlayUntil(
        [&] { return m_journal.HasFailed() || !level || level->IsOver() || (a_stopsAtOffers && LevelAsks()); },
        a_seconds, a_mood);
}

bool Errands::LeaveLevel() {
    m_journal.Note("leave the level");
    // The names run from the last tap to the first, so successive steps can go SettingsButton,
    // Exit, ExitYes. While the settings are open Dismiss is held back, since it taps names such as
    // Close and ExitNo.
    return Pursue(IsLeavingScene, [this] {
        const bool tapped =
            ActionGameMode::Current()->IsOver() ? TapAny({"Next"}) : TapAny({"ExitYes", "Exit", "SettingsButton"});
        if (!tapped && !Sight::IsVisible("Settings")) Dismiss();
        m_session.Wait(GlanceSeconds);
    });
}

bool Errands::Open(std::string_view a_page) {
    m_journal.Note("open {}", a_page);
    return Pursue([&] { return Sight::IsVisible(a_page); }, [&] { StepTowardsPage(a_page); });
}

bool Errands::Depart() {
    m_journal.Note("depart");
    return Pursue(IsLeavingScene, [this] {
        if (!Sight::IsVisible("Map")) return StepTowardsPage("Map");
        if (!TapAny({"Go", "PrevLevel"})) Dismiss();
        m_session.Wait(GlanceSeconds);
    });
}

bool Errands::Pursue(const std::function<bool()>& a_goal, const std::function<void()>& a_step) {
    m_startedAt = m_session.GameSeconds();
    // The limit is in game time, so a step must let the game run or the loop could go on for ever.
    // The goal is tested after the last step too, so one reached just past the limit still counts.
    const double end = m_startedAt + PatienceSeconds;
    bool reached = a_goal();
    for (; !reached && m_session.GameSeconds() < end && !m_journal.HasFailed(); reached = a_goal()) a_step();
    m_hands.LetGoOfStick();
    return reached;
}

bool Errands::TapAny(std::initializer_list<std::string_view> a_names) {
    const std::vector<VisibleWidget> widgets = VisibleWidgets();
    // The order of the names outranks that of the widgets, and at most one is tapped.
    for (const std::string_view name : a_names) {
        for (const VisibleWidget& seen : widgets) {
            if (!seen.tappable || !seen.widget->GetObject().HasPathTail(name)) continue;
            m_journal.Note("tap {}", seen.path);
            m_hands.Tap(seen.rect.Center());
            return true;
        }
    }
    return false;
}

bool Errands::Dismiss() {
    // The card is sat through, because careless fingers hardly ever wait for its reward.
    if (Sight::IsVisible("AdCard")) return TapAny({"AdCard/Claim"});
    return TapAny({"ExitNo", "Ok", "RateNo", "Close", "Select", "ReviveNo"});
}

void Errands::StepTowardsPage(std::string_view a_page) {
    const Object* zone = Sight::FindInWorld(fmt::format("{}Zone", a_page));
    if (Dismiss()) return;
    if (!zone) return m_session.Wait(GlanceSeconds);

    // A zone opens its page once for each visit, so one who has stood in it in vain steps out first.
    constexpr double roundSeconds = 10;
    // Counted from the errand's start: 7 s in walks to the zone, 8.5 s walks to the spawn point,
    // and 12 s walks to the zone again.
    constexpr double outsideSeconds = 2;
    const bool stepsOut =
        std::fmod(m_session.GameSeconds() - m_startedAt, roundSeconds) > roundSeconds - outsideSeconds;
    m_bot.StepTowards(
        {stepsOut ? GameMode::I().GetPlayerSpawnPos().Position2D() : zone->GetTransform().Position2D(), 0.5F, 3});
}

} // namespace Qelvar::Drive
