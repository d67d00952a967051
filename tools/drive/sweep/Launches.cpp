#include "tools/drive/sweep/Launches.h"

#include "framework/achievements/Achievements.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/modes/GameMode.h"
#include "platform/core/Clock.h"
#include "tools/drive/Sight.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/sweep/Holdings.h"

namespace Qelvar::Drive {

namespace {

constexpr float Patience = 60;
constexpr float LongestFight = 60;

/// The launches and the short level between them.
class Launches {
public:
    Launches(Session& a_session, Report& o_report) : m_session(a_session), m_report(o_report) {}

    /// Waits for the lobby and waves away whatever greets the player there, then takes stock. A game that takes
    /// the save for a first play's starts a level instead, and stock is taken there.
    std::optional<Holdings> Arrive() {
        if (!m_session.Until([] { return IsInLobby() || IsInLevel(); }, Patience))
            return Fail("the game reached neither the lobby nor a level");
        if (IsInLevel()) {
            m_isInLevel = true;
            m_session.Wait(1.5F);
        } else {
            do m_session.Wait(1.5F);
            while (m_bot.Tap("NewUnit/Ok") || m_bot.Tap("NewItems/Ok") || m_bot.Tap("RateNo"));
        }
        Holdings held = Hold::InGame();
        // Whatever the launch changed is committed at the end of a frame; this is for what waits for the focus.
        Engine::Phase(EPhase::Commit).Raise();
        held.merge(Hold::InFile(m_session.Options().launch.dataDir));
        return held;
    }

    /// Fights a little, and is back in the lobby, where everything has been written. Not from a first play's level.
    bool PlayALevel() {
        if (m_isInLevel) return true;
        const auto failed = [&](std::string_view a_what) {
            Fail(fmt::format("on the short level, {}", a_what));
            return false;
        };
        m_bot.WalkTo(Sight::FindInWorld("MapZone"), 0.5F);
        if (!m_session.Until([] { return Sight::IsVisible("Map"); }, Patience)) return failed("the map did not open");
        if (!Sight::IsVisible("Go")) Tap("PrevLevel");
        // The map has chosen the level anew, and the lobby has read every other record.
        if (!Tap("Go")) return failed("the map leads nowhere");
        fmt::print(stderr, "{}\n", FightBeginsMark);
        if (!m_session.Until(IsInLevel, Patience)) return failed("the level did not start");
        m_bot.PlayUntil([] { return GameMode::I().Store->Has("STATS", "FRAG", 1); }, LongestFight);
        ActionGameMode::Current()->GameOver();
        m_session.Wait(4);
        fmt::print(stderr, "{}\n", FightEndsMark);
        if (!Tap("Next")) return failed("the end screen leads nowhere");
        return true;
    }

private:
    static bool IsInLobby() {
        return GameMode::Initialized() && GameMode::Is(GameMode::EType::LOBBY) && !GameInstance::IsLoadingScene();
    }

    static bool IsInLevel() {
        return GameMode::Initialized() && GameMode::Is(GameMode::EType::ACTION) && !GameInstance::IsLoadingScene();
    }

    bool Tap(std::string_view a_name) {
        m_session.Wait(0.5F);
        return m_session.Until([&] { return m_bot.Tap(a_name); }, Patience);
    }

    std::nullopt_t Fail(std::string a_reason) {
        m_report.Fail(std::move(a_reason));
        return std::nullopt;
    }

    Session& m_session;
    Report& m_report;
    Hands m_hands{m_session};
    Bot m_bot{m_session, m_hands};
    bool m_isInLevel = false;
};

} // namespace

void RunSweepLaunches(Session& a_session, const LaunchesOptions& a_options, Report& o_report) {
    // The first frame has not run yet, so nothing has read the calendar.
    if (a_options.clock > 0) Clock::UseFake(DateTime::FromUnixSeconds(a_options.clock));
    Launches launches(a_session, o_report);
    const std::optional<Holdings> first = launches.Arrive();
    if (!first || (a_options.play && !launches.PlayALevel())) return;
    fmt::print(stderr, "{}\n", SecondLaunchMark);
    a_session.Restart();
    const std::optional<Holdings> second = launches.Arrive();
    if (!second) return;
    o_report.Add("first", *first);
    o_report.Add("second", *second);
}

} // namespace Qelvar::Drive
