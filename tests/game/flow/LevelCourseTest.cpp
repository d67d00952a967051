/*
 * Follows a level from its start to its result: the main timer, the bosses it brings, pauses, the
 * arrival by bus and the analytics events sent on the way. UseLevel has to come before StartLevel
 * or Launch, since it sets the level that is then played. Times are chosen just short of and just
 * past a limit, so a change to a duration has to be carried into the waits after it. The last test
 * drives a Timer on its own.
 */
#include "game/flow/level/ActionTimers.h"
#include "tests/game/support/GameTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using EActionState = ActionGameMode::EActionState;
using EResult = ActionLevelResult::EResult;
using ETimerState = Timer::ETimerState;

class LevelCourseTest : public GameTest {
protected:
    // Returns the first living boss, or waits for one. The boss before has to be dead, or the same
    // one comes back.
    Subject& NextBoss() {
        Until([] { return !Mode().GetSubjectsByType(Subject::EType::ENEMY_BOSS).empty(); });
        return *Mode().GetSubjectsByType(Subject::EType::ENEMY_BOSS).front();
    }

    static float TimeLeft() { return Level().Timers()->MainTimerRemainedTime(); }

    // Turns each recorded event into one line, its name followed by its parameters, so that a test
    // can compare the whole history of a level, order included.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const AnalyticsEvent& event : m_analytics->events) {
            std::string& report = reports.emplace_back(event.name);
            for (const auto& [name, value] : event.parameters)
                std::visit([&](const auto& a_value) { report += fmt::format(" {}={}", name, a_value); }, value);
        }
        return reports;
    }
};

TEST_F(LevelCourseTest, BossesComeAtEvenStepsOfATimerThatStandsWhileTheyLiveAndTheLastOneWins) {
    UseLevel(R"("duration": 6, "boses": ["BOSS_DUMMY", "BOSS_DUMMY", "BOSS_DUMMY"])");
    StartLevel();
    for (const int bossesLeft : {2, 1, 0}) {
        const Subject& boss = NextBoss();
        // Three bosses over 6 seconds come 2 seconds apart. Waiting 2.5 seconds, longer than a
        // step, shows that the timer stands while a boss lives: 4, 2 and then 0 seconds are left.
        RunFor(2.5F);
        EXPECT_NEAR(TimeLeft(), 2 * bossesLeft, 0.1);
        EXPECT_EQ(Level().RemainedBosses(), bossesLeft);
        // With the last boss the time is used up, yet the level goes on until that boss is dead.
        EXPECT_EQ(Level().State(), EActionState::RUNNING);
        Kill(boss);
    }
    EXPECT_TRUE(Level().IsOver());
    EXPECT_THAT(Reports(), ElementsAre("level_start index=0", "level_end index=0 result=WIN completion_percent=100"));
}

TEST_F(LevelCourseTest, ALevelWithoutBossesIsWonWhenItsTimeIsUpAndSaysSoAfterTwoRealSeconds) {
    UseLevel(R"("duration": 1, "boses": [])");
    const Listener over(StartLevel().e_onGameOver, [](const ActionLevelResult& a_result, const ActionLevelData&) {
        EXPECT_EQ(a_result.result, EResult::WIN);
    });
    RunFor(0.9F);
    EXPECT_FALSE(Level().IsOver());
    Until([] { return Level().IsOver(); }, 0.2F);
    EXPECT_EQ(Time::Scale(), 1);

    // Stopping the game time shows that the delay counts real seconds: no event after 1.9, one
    // after 2.1.
    Time::SetScale(0);
    RunFor(1.9F);
    EXPECT_EQ(over.Count(), 0);
    RunFor(0.2F);
    EXPECT_EQ(over.Count(), 1);
}

TEST_F(LevelCourseTest, ABossHasFiftyTimesTheSquadsVolleyAndStandsAtTheOrigin) {
    UseLevel(R"("duration": 0.5)");
    AddAllies(1);
    const Listener announced(StartLevel().e_onBossSpawn, [](Subject& a_boss) {
        const Attribute health = a_boss.Attributes()->GetAttribute(EAttributes::HEALTH);
        // The health is worked out when the boss comes and not when the level starts. The ability
        // doubles each unit's 10 to 20 in the meantime, so 1050 becomes 2050.
        EXPECT_EQ(health.maxValue, (1 + 20 + 20) * 50);
        EXPECT_EQ(health.currentValue, health.maxValue);
        EXPECT_EQ(a_boss.GetTransform().Position(), Vec3(0));
    });
    EXPECT_EQ(Level().CalculateBossHealth(), (1 + 10 + 10) * 50);
    TheSquad().ApplyAbility("A_DOUBLE_TAP");
    NextBoss();
    EXPECT_EQ(announced.Count(), 1);
}

TEST_F(LevelCourseTest, ABossThatCannotBeSpawnedIsLoggedAndTheLevelCanStillBeLeft) {
    UseLevel(R"("duration": 0.5, "boses": ["BOSS_NOBODY"])");
    const Listener announced(StartLevel().e_onBossSpawn);
    RunFor(1);
    EXPECT_THAT(Errors(), testing::Contains("Unable to spawn the boss!"));
    EXPECT_EQ(announced.Count(), 0);
    Level().GameOver();
    // The time is up, but without a win the completion stops at 99. The level can be left as usual
    // because its state does not hang on the missing boss.
    EXPECT_EQ(Reports().back(), "level_end index=0 result=EXIT completion_percent=99");
}

TEST_F(LevelCourseTest, APauseStopsTheTimersAndTheElapsedTime) {
    UseLevel(R"("duration": 2)");
    StartLevel();
    RunFor(1);
    ActionGameMode::SetState(EActionState::PAUSED);
    RunFor(3);
    // One second has run and three were paused, so one of the two is left. The boss is still to
    // come until 1.1 more seconds take the running time past 2.
    EXPECT_NEAR(TimeLeft(), 1, 0.05);
    EXPECT_NEAR(Level().ElapsedSeconds(), 1, 0.05);
    EXPECT_TRUE(Level().HasRemainedBosses());
    ActionGameMode::SetState(EActionState::RUNNING);
    RunFor(1.1F);
    EXPECT_FALSE(Level().HasRemainedBosses());
}

TEST_F(LevelCourseTest, ALevelEndsOnceAndNothingFollowsTheEnd) {
    UseLevel(R"("duration": 1, "pecentCompletionReward": "CURRENCY:SOFT:10:10")");
    const Listener over(StartLevel().e_onGameOver);
    Level().GameOver();
    // The second call and the change of state are refused with one error each. Neither may pay the
    // reward again or repeat the event.
    Level().GameOver();
    ActionGameMode::SetState(EActionState::PAUSED);
    EXPECT_THAT(Errors(), ElementsAre("Game is already over!", "Trying to set state after game is over!"));
    // Long enough for both the two seconds before the event and the level's own second, after
    // which a boss would have come had the timer gone on.
    RunFor(3);

    EXPECT_EQ(over.Count(), 1);
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 10);
    EXPECT_THAT(Mode().GetSubjectsByType(Subject::EType::ENEMY_BOSS), IsEmpty());
}

TEST_F(LevelCourseTest, TheArrivalHidesTheSquadUsesUpLevelTimeAndCannotBeLeft) {
    // A bus in the room is what gives the level an arrival. The room is written before the launch
    // that loads it.
    WriteContent("templates/rooms/R_STOP.json",
                 R"({ "extends": "rooms/R_FIELD", "children": { "Bus": { "extends": "props/bus" } } })");
    UseLevel(R"("index": 3, "items": ["ROOM:R_STOP:1"])");
    Launch();
    Until([] { return ActionGameMode::Current() && Level().HasRemainedBosses(); });
    const Listener started(Level().e_onGameStart,
                           [](const ActionLevelData&, float a_difficulty) { EXPECT_FLOAT_EQ(a_difficulty, 1.3F); });
    EXPECT_FALSE(Leader().GetObject().IsActive());
    // While the squad arrives the state is LOADING and this call has no effect. The reports at the
    // end confirm it, as they hold no level_end.
    Level().GameOver();
    EXPECT_EQ(Level().State(), EActionState::LOADING);

    UntilStarted();
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(Level().State(), EActionState::RUNNING);
    EXPECT_TRUE(Leader().GetObject().IsActive());
    // The main timer has run during the arrival, while the elapsed time starts when the level
    // does. The two must not be derived from each other.
    EXPECT_LT(TimeLeft(), 59.5);
    EXPECT_LT(Level().ElapsedSeconds(), 0.1);
    EXPECT_THAT(Reports(), ElementsAre("level_start index=3"));
}

TEST_F(LevelCourseTest, ALevelWhoseTimeRunsOutDuringTheArrivalEndsAsSoonAsItRuns) {
    WriteContent("templates/rooms/R_STOP.json",
                 R"({ "extends": "rooms/R_FIELD", "children": { "Bus": { "extends": "props/bus" } } })");
    UseLevel(R"("duration": 0.5, "boses": [], "items": ["ROOM:R_STOP:1"])");
    Launch();
    // Timers can still be null when the mode already exists, so it is tested before its state is
    // read.
    Until([] {
        return ActionGameMode::Current() && Level().Timers() &&
               Level().Timers()->MainTimerState() == ETimerState::FINISHED;
    });
    EXPECT_EQ(Level().State(), EActionState::LOADING);

    const Listener over(Level().e_onGameOver, [](const ActionLevelResult& a_result, const ActionLevelData&) {
        EXPECT_EQ(a_result.result, EResult::WIN);
    });
    // The timer finished before the level was running, so the end has to be noticed at the start.
    // Having no bosses, the level is won, and the start is still reported before the end.
    UntilStarted();
    EXPECT_TRUE(Level().IsOver());
    RunFor(2.1F);
    EXPECT_EQ(over.Count(), 1);
    EXPECT_THAT(Reports(), ElementsAre("level_start index=0", "level_end index=0 result=WIN completion_percent=100"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LevelCourseTest, ATimerResumesWhereItStoppedAndRefusesItsOwnState) {
    auto& timer = Object::Create("Timer").AddComponent<Timer>();
    std::vector<ETimerState> states;
    const Listener changes(timer.e_onTimerStateChange, [&](ETimerState a_state) { states.push_back(a_state); });
    timer.Go(4, 1);
    RunFor(1);
    timer.Stop();
    RunFor(5);
    // One second of running brings the timer to half, and the five stopped seconds add nothing.
    EXPECT_NEAR(timer.ElapsedPercent(), 0.5, 0.01);

    timer.Go(4, 0);
    // Refused because the timer runs already. The list below has no third RUNNING, so a refused
    // call does not raise the event either.
    timer.Go(1, 0);
    EXPECT_THAT(Errors(), ElementsAre("Already in state: RUNNING"));
    RunFor(1.1F);
    using enum ETimerState;
    EXPECT_THAT(states, ElementsAre(RUNNING, STOP, RUNNING, FINISHED));
}

} // namespace
} // namespace Tests
