/*
 * Plays the game from its start to a goal level, going from level to camp and back, and reports
 * how each play went. Run asks the game which level is the highest available and calls Beat until
 * that reaches the goal; Beat repeats EnterLevel and Play until a win. Each finished play adds a
 * record to m_plays, which Summarise turns into the report. A step that fails reports its reason
 * and returns false, and that ends the run.
 */
#include "tools/drive/campaign/Campaign.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "tools/drive/bot/Camper.h"
#include "tools/drive/campaign/PlayRecord.h"

namespace Qelvar::Drive {

namespace {

/// After so many defeats in one level a player has given up.
constexpr int MostTries = 12;
constexpr float LongestPlaySeconds = 900;

bool HasSceneStarted() {
    return GameMode::Initialized() && !GameInstance::IsLoadingScene();
}

/// Goes round between level and camp.
class Campaign {
public:
    Campaign(Session& a_session, const CampaignOptions& a_options, Report& o_report)
        : m_session(a_session), m_options(a_options), m_report(o_report) {}

    void Run() {
        if (!m_session.Until(HasSceneStarted)) return m_report.Fail("the game did not start");
        const int all = GameInstance::MaxLevelIndex();
        // Asking for more levels than exist is capped: 30 wanted of 20 gives 20.
        const int goal = m_options.levels > 0 ? std::min(m_options.levels, all) : all;
        fmt::print("{}\n", PlayRecord::Heading());
        // Progress is read from the game on each pass, so levels that are already open at the
        // start are not played again.
        while (GameInstance::MaxAvailableLevelIndex() < goal)
            if (!Beat(GameInstance::MaxAvailableLevelIndex())) return;
    }

    void Summarise() const {
        m_report.Add("levels_won", std::ranges::count_if(m_plays, [&](const PlayRecord& a_play) {
                         // Without idle this counts the steered wins, with idle only the unsteered
                         // ones.
                         return a_play.result == "WIN" && a_play.steered != m_options.idle;
                     }));
        m_report.Add("plays", m_plays.size());
        m_report.Add("rows", m_plays);
    }

private:
    bool Beat(int a_level) {
        for (int tries = 0; tries < MostTries; ++tries) {
            // Only the first try of a level stands still. It uses up one of the MostTries.
            const bool idle = m_options.idle && tries == 0;
            if (!EnterLevel() || !Play(idle)) return false;
            if (m_plays.back().result != "WIN") continue;
            // This marks the report as failed but still returns true, so the campaign goes on to
            // the next level.
            if (idle && a_level > 0) m_report.Fail(fmt::format("level {} was won by standing still", a_level));
            return true;
        }
        return Fail(fmt::format("level {} was lost {} times", a_level, MostTries));
    }

    /// From the last play's end screen or the camp. A new install is there already.
    bool EnterLevel() {
        // There are three ways in: a level still running is played as it is, a finished one is
        // left through Next, and with no level at all the camp is taken to be next.
        const ActionGameMode* mode = ActionGameMode::Current();
        if (mode && !mode->IsOver()) return true;
        if (mode && !m_session.Until([&] { return m_bot.Tap("Next"); })) return Fail("the end screen leads nowhere");
        // Both conditions are needed: the old level must be gone and the next scene loaded before
        // the camp is walked.
        if (!m_session.Until([] { return !ActionGameMode::Current() && HasSceneStarted(); }))
            return Fail("the camp did not start");
        // A new Camper for each visit starts without a failure from an earlier one.
        if (const Failure failure = Camper(m_session, m_hands, m_bot, !m_options.noAds).Visit())
            return Fail("in the camp, " + *failure);
        return m_session.Until([] { return ActionGameMode::Current() && HasSceneStarted(); }) ||
               Fail("the level did not start");
    }

    bool Play(bool a_idle) {
        const ActionGameMode& mode = *ActionGameMode::Current();
        // Made before the first step, as it notes the coins from which the play's gain is counted.
        PlayWatcher watcher(mode);
        const auto isOver = [&] {
            // Looking is tied to the end condition, so the watcher samples the level each time
            // PlayUntil checks it.
            watcher.Look();
            return mode.IsOver();
        };
        m_bot.SetWatchesAds(!m_options.noAds && !a_idle);
        if (!m_bot.PlayUntil(isOver, LongestPlaySeconds, a_idle ? Bot::EMood::Idle : Bot::EMood::Fight))
            return Fail("the level did not end");

        PlayRecord& play = m_plays.emplace_back(watcher.Close());
        play.steered = !a_idle;
        fmt::print("{}\n", play.Row());
        // Shows the row at once even when the output goes to a file or pipe, where it would
        // otherwise sit in a buffer.
        std::fflush(stdout);
        return true;
    }

    // Returns false so that a caller can report and give up in one expression.
    bool Fail(std::string a_reason) {
        m_report.Fail(std::move(a_reason));
        return false;
    }

    Session& m_session;
    const CampaignOptions& m_options;
    Report& m_report;
    // Must stay declared before m_bot, which is built from it: members are initialised in the
    // order of declaration.
    Hands m_hands{m_session};
    Bot m_bot{m_session, m_hands};
    std::vector<PlayRecord> m_plays;
};

} // namespace

void RunCampaign(Session& a_session, const CampaignOptions& a_options, Report& o_report) {
    Campaign campaign(a_session, a_options, o_report);
    campaign.Run();
    // Runs even when Run gave up early, so the plays up to then still reach the report.
    campaign.Summarise();
}

} // namespace Qelvar::Drive
