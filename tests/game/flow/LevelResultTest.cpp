/*
 * Plays levels through to a chosen ending and checks what each ending pays and records: milestone
 * rewards, badges, level progress and statistics. End brings an ending about, Finish adds a
 * listener and returns the result, and States reduces the items in a result to their reward
 * states. What one play earns stays with the player for the next StartLevel in the same test, so
 * the order of the plays matters and later expectations build on earlier ones.
 */
#include "game/combat/subjects/Health.h"
#include "game/flow/level/ActionGameStats.h"
#include "game/flow/level/ActionTimers.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Scenes.h"
#include "tests/game/support/GameTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using EResult = ActionLevelResult::EResult;
using EStats = ActionGameStats::EStats;
using enum ERewardState;

// Keeps the order of the items, so a position in ElementsAre is the position of the milestone or
// badge in the level's own list.
std::vector<ERewardState> States(const std::vector<Item>& a_items) {
    std::vector<ERewardState> states;
    std::ranges::transform(a_items, std::back_inserter(states), RewardState);
    return states;
}

class LevelResultTest : public GameTest {
protected:
    /// Ends the running level in that way, with that share of its time gone.
    void End(EResult a_how, float a_share = 1) {
        // The share is capped at 0.995, so that a share of 1 acts just before the main timer is
        // full. With a duration of 2 that is after 1.99 seconds.
        Until([=] { return Level().Timers()->MainTimerElapsedPercent() >= std::min(a_share, 0.995F); });
        if (a_how == EResult::EXIT) return Level().GameOver();
        if (a_how == EResult::LOSE) {
            Kill(Leader());
            // The leader's death is followed at once by a revive result of false, which settles
            // the play as a loss.
            return Mode().PController->e_onPlayerReviveResult.Raise(false);
        }
        // A win comes from killing the boss, which may not be there yet when the timer wait ends.
        // Without this wait front() could be called on an empty list.
        Until([] { return !Mode().GetSubjectsByType(Subject::EType::ENEMY_BOSS).empty(); });
        Kill(*Mode().GetSubjectsByType(Subject::EType::ENEMY_BOSS).front());
    }

    ActionLevelResult Finish(EResult a_how, float a_share = 1) {
        ActionLevelResult result;
        // Listens before End is called, because an ending may raise the event right there. The
        // handler writes to the local result, which is declared first and so outlives the
        // listener.
        const Listener over(Level().e_onGameOver,
                            [&](const ActionLevelResult& a_result, const ActionLevelData&) { result = a_result; });
        End(a_how, a_share);
        Until([&] { return over.Count() > 0; });
        EXPECT_EQ(result.result, a_how);
        return result;
    }

    // Each dummy is killed before the next one is spawned. The flags go with the blow, and they
    // decide which kill statistics count it.
    void KillEnemies(int a_count, EPayloadFlags a_flags = {}) {
        for (int i = 0; i < a_count; ++i) Kill(SpawnUnit("ENEMY_DUMMY", {10, 10}), a_flags);
    }

    // Reads the component of the running level, so it has to be called while a level is there.
    static int Stat(EStats a_stat) { return Level().GetComponent<ActionGameStats>()->Get(a_stat); }
};

TEST_F(LevelResultTest, EachMilestoneIsPaidOnceAndOnlyTheFirstWinUnlocksTheNextLevel) {
    UseLevel(R"("duration": 5, "pecentCompletionReward": "CURRENCY:SOFT:10:50",
                "rewards": ["EQUIP_BODY:C_JEDI:1", "EQUIP_GUN_MELEE:GM_MACHETE:1", "CURRENCY:SOFT:1000"])");
    StartLevel();
    ActionLevelResult result = Finish(EResult::EXIT, 0.4F);
    EXPECT_THAT(States(result.reward), ElementsAre(NEW, NONE, NONE));
    // The completion reward lies between its two amounts according to the share played: 10 + (50 -
    // 10) * 0.4 = 26.
    EXPECT_EQ(result.completionReward, Item("CURRENCY", "SOFT", 26));
    EXPECT_EQ(Owned("LEVEL", "PROGRESS_0"), 40);
    // Leaving the level records its progress but does not create the level index, which the first
    // win brings.
    EXPECT_EQ(GameInstance::GetItem("LEVEL", "INDEX"), nullptr);

    StartLevel();
    result = Finish(EResult::WIN);
    EXPECT_THAT(States(result.reward), ElementsAre(OWNED, NEW, NEW));
    // The win passes the first milestone again, yet the amount stays at 1 because that milestone
    // was already paid.
    EXPECT_EQ(*GameInstance::GetItem("EQUIP_BODY", "C_JEDI"), Item("EQUIP_BODY", "C_JEDI", 1, 0));
    // 26 from the first play, the full 50 for completing the second, and 1000 from the third
    // milestone.
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 26 + 50 + 1000);
    EXPECT_EQ(Owned("LEVEL", "INDEX"), 1);

    StartLevel();
    EXPECT_THAT(States(Finish(EResult::WIN).reward), ElementsAre(OWNED, OWNED, OWNED));
    EXPECT_THAT(Warnings(), testing::Contains("You've already done this level..."));
    EXPECT_EQ(Owned("LEVEL", "INDEX"), 1);

    StartLevel();
    Finish(EResult::LOSE, 0.1F);
    // Progress keeps the best play, so a loss at a tenth of the time does not lower the 100.
    EXPECT_EQ(Owned("LEVEL", "PROGRESS_0"), 100);
}

TEST_F(LevelResultTest, ALossAtTheVeryEndIs99PercentWhichReachesTheThirdMilestone) {
    UseLevel(R"("duration": 2, "rewards": ["CURRENCY:SOFT:1", "CURRENCY:SOFT:10", "CURRENCY:SOFT:100"])");
    StartLevel();
    KillEnemies(2);
    const ActionLevelResult result = Finish(EResult::LOSE);
    // The timer stood at 99.5 percent or more, but a loss reports exactly 0.99.
    EXPECT_EQ(result.completionPercent, 0.99F);
    EXPECT_EQ(result.frags, 2);
    EXPECT_NEAR(result.elapsedTime, 2, 0.05);
    // The three milestones pay 1 + 10 + 100, even though the play was lost and the level index is
    // still missing.
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 111);
    EXPECT_EQ(GameInstance::GetItem("LEVEL", "INDEX"), nullptr);
}

TEST_F(LevelResultTest, AWinSurvivesTheGameBeingKilledAMomentLater) {
    UseLevel(R"("duration": 0.5, "rewards": ["EQUIP_BODY:C_JEDI:1"])");
    StartLevel();
    End(EResult::WIN);
    // Uses End instead of Finish, so nothing waits for the result to be announced. The win has to
    // be stored within the time that Frames gives it, before the preferences are abandoned.
    Frames();
    Preferences::Abandon();

    Relaunch();
    EXPECT_EQ(Owned("LEVEL", "INDEX"), 1);
    EXPECT_EQ(Owned("EQUIP_BODY", "C_JEDI"), 1);
    // The reward must also still be waiting to be shown, not merely be owned.
    EXPECT_TRUE(GameInstance::NewItemsForUIProcessing()->Has("EQUIP_BODY", "C_JEDI", 1));
    UntilStarted();
    EXPECT_EQ(Scenes::ActiveName(), "LOBBY");
}

TEST_F(LevelResultTest, EvenAPlayThatIsLeftAtOnceLeadsTheNextLaunchToTheLobby) {
    StartLevel().GameOver();
    Relaunch();
    UntilStarted();
    EXPECT_EQ(Scenes::ActiveName(), "LOBBY");
}

TEST_F(LevelResultTest, ABadgeTakesItsStatisticAndItsEndingAndIsGrantedOnce) {
    // The third part of an entry is the amount to reach, and the fourth narrows the endings that
    // count: the kills badge that ends in 3 is refused on an exit, while the one that ends in 1 is
    // granted.
    UseLevel(R"("duration": 2, "badges": ["BADGE:KILLS_TOTAL:2:3", "BADGE:KILLS_MELEE:1:1", "BADGE:ELAPSED_TIME:2:1",
                                          "BADGE:KILLED_BOSSES:1:1", "BADGE:LEVEL_COMPLETE:100:3"])");
    StartLevel();
    KillEnemies(3, EPayloadFlags::MELEE);
    ActionLevelResult result = Finish(EResult::EXIT, 0.5F);
    EXPECT_THAT(States(result.badges), ElementsAre(NONE, NEW, NONE, NONE, NONE));
    // Progress is reported even when the badge is not granted: 3 kills made, 2 needed.
    EXPECT_EQ(result.badgesProgress.front(), Item("BADGE", "KILLS_TOTAL", 3, 2));

    StartLevel();
    KillEnemies(1, EPayloadFlags::MELEE);
    // The boss counts as a kill, so one dummy and the boss make the 2 that KILLS_TOTAL needs.
    EXPECT_THAT(States(Finish(EResult::WIN).badges), ElementsAre(NEW, OWNED, NEW, NEW, NEW));

    StartLevel();
    // An owned badge shows as NONE when this play did not meet its terms: the boss alone is 1 kill
    // of 2, and no kill was a melee one.
    EXPECT_THAT(States(Finish(EResult::WIN).badges), ElementsAre(NONE, NONE, OWNED, OWNED, OWNED));
    EXPECT_EQ(GameInstance::Store()->ItemsAmount("LEVEL_BADGES_0"), 5);
    EXPECT_EQ(*GameInstance::GetItem("BADGE", "KILLS_MELEE"), Item("BADGE", "KILLS_MELEE", 1, 1));
}

TEST_F(LevelResultTest, TwoBadgesOfOneStatisticAreBothGrantedAndAnUnknownOneIsPassedOver) {
    UseLevel(R"("badges": ["BADGE:LUCK:0:1", "BADGE:KILLS_TOTAL:1:1", "BADGE:KILLS_TOTAL:2:1"])");
    StartLevel();
    KillEnemies(2);
    // A share of 0 is reached at once, so the play ends without any wait. Its two kills meet both
    // the amount of 1 and the amount of 2.
    End(EResult::EXIT, 0);
    EXPECT_THAT(Errors(), ElementsAre("Unable to parse stat! LUCK"));
    EXPECT_THAT(GameInstance::Store()->Items("BADGE"), ElementsAre(Item("BADGE", "KILLS_TOTAL", 2, 1)));
}

TEST_F(LevelResultTest, StatisticsCountKillsByTheirBlowAndLivesAsANetChange) {
    AddAllies(1);
    StartLevel();
    KillEnemies(1, EPayloadFlags::CRIT | EPayloadFlags::MELEE);
    KillEnemies(2, EPayloadFlags::RANGE);
    // This removal is not a kill, so KILLS_TOTAL stays at 1 + 2 = 3.
    SpawnUnit("ENEMY_DUMMY", {10, 10}).DestroyMePlease(Subject::EDestroyReason::NONE);

    Health& leader = *Leader().GetHealth();
    leader.ApplyDelta(-1, EPayloadFlags::CLAMP);
    leader.ApplyDelta(-1, EPayloadFlags::CLAMP); // Meets an invulnerable unit.
    // The net change is -1 for the leader, 0 for the blow that met invulnerability, -1 for the
    // ally and +1 for the healing, which makes -1.
    TheSquad().GetSubject(1)->GetHealth()->ApplyDelta(-1, EPayloadFlags::CLAMP);
    leader.ApplyDelta(1, EPayloadFlags::CLAMP);
    Leader().SomeEventHappen(ESomeEvents::DODGE);
    Mode().Store->Add({"HIDDEN", "XP", 5});
    // The collect item is filed under STATS and not under QUEST_COMPLETE, so QUEST_COLLECT stays
    // at 0.
    Mode().Store->Add({{"QUEST_COMPLETE", "BOMB", 2}, {"QUEST_COMPLETE", "RESCUE", 1}, {"STATS", "COLLECT", 1}});

    using enum EStats;
    for (const auto& [stat, expected] : std::map<EStats, int>{{KILLS_TOTAL, 3},
                                                              {KILLS_CRIT, 1},
                                                              {KILLS_MELEE, 1},
                                                              {KILLS_RANGE, 2},
                                                              {LIVES_LOST, -1},
                                                              {DODGES, 1},
                                                              {XP_COLLECTED, 2},
                                                              {QUEST_BOMB, 2},
                                                              {QUEST_RESCUE, 1},
                                                              {QUEST_COLLECT, 0}})
        EXPECT_EQ(Stat(stat), expected) << EnumName(stat);
}

} // namespace
} // namespace Tests
