/*
 * Checks how a player's achievement progress grows from days played, finished levels, owned items
 * and other achievements. The fixture helpers stand in for the player: they restart the game or
 * send it to the background, move the clock, and end levels. Progress is then read back through
 * ProgressOf, which works once ComeBackAfter or a started level has brought the user data up.
 * Since the day counts depend on the hour as well as on elapsed time, the order and size of the
 * clock steps matter in each table.
 */
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionGameStats.h"
#include "platform/core/Clock.h"
#include "platform/host/EventTranslator.h"
#include "tests/game/support/ProgressTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

constexpr std::string_view Streak = "ACH_DAILY_RETENTION_STREAK";
constexpr std::string_view Days = "ACH_DAYS_IN_GAME";

class GameAchievements : public ProgressTest {
protected:
    // The clock moves between Restart and Launch, so the game finds the new time when it starts.
    // The wait at the end matters because ProgressOf dereferences the user data without a check.
    void ComeBackAfter(double a_hours) {
        Restart();
        Clock::Advance(a_hours * 3600);
        Launch();
        Until([] { return PlayerAchievements().UserAchData() != nullptr; });
    }

    // Needs loaded user data and an id that has an entry, since both results are dereferenced
    // unchecked.
    static int ProgressOf(std::string_view a_id) {
        return PlayerAchievements().UserAchData()->Get(a_id)->currentProgress;
    }

    /// As a phone does with a game that stays in the background.
    void ComeBackFromTheBackgroundAfter(double a_hours) {
        Platform::ChangeFocus(false);
        // Frames run before the clock moves, so that the game handles the loss of focus at the old
        // time; the later ones let it handle the return before progress is read.
        Frames();
        Clock::Advance(a_hours * 3600);
        Platform::ChangeFocus(true);
        Frames();
    }

    void EndLevel() {
        ActionGameMode::Current()->GameOver();
        // The game over event comes two real seconds after the end, so three seconds leave time
        // for the play to be added up.
        RunFor(3);
    }
};

TEST_F(GameAchievements, CountWholeLocalDays) {
    struct Visit {
        double hoursLater;
        int streak;
        int days;
    };
    // Noon, late evening, just past the local midnight, 46 hours on, a missed day, and a clock set back.
    for (auto [hours, streak, days] :
         {Visit{0, 1, 1}, Visit{11.5, 1, 1}, Visit{1, 2, 2}, Visit{46, 3, 3}, Visit{26, 1, 4}, Visit{-72, 1, 4}}) {
        ComeBackAfter(hours);
        EXPECT_EQ(ProgressOf(Streak), streak) << hours;
        EXPECT_EQ(ProgressOf(Days), days) << hours;
    }
}

TEST_F(GameAchievements, CountADayOnEachReturnFromTheBackgroundOnANewDay) {
    ComeBackAfter(0);
    struct Return {
        double hoursLater;
        int streak;
        int days;
    };
    // The next day, the same day again, the day after, and after a missed day.
    for (auto [hours, streak, days] : {Return{24, 2, 2}, Return{3, 2, 2}, Return{21, 3, 3}, Return{48, 1, 4}}) {
        ComeBackFromTheBackgroundAfter(hours);
        EXPECT_EQ(ProgressOf(Streak), streak) << hours;
        EXPECT_EQ(ProgressOf(Days), days) << hours;
    }
    ComeBackAfter(1);
    EXPECT_EQ(ProgressOf(Streak), 1) << "a launch on a day already counted counts nothing";
    EXPECT_EQ(ProgressOf(Days), 4);
}

TEST_F(GameAchievements, DoNotTakeAClaimForADaysPlay) {
    ComeBackAfter(0);
    ComeBackAfter(24);
    // Reaches 01:00 on day 3 while the game still runs. If a claim marked that day as played, the
    // launch an hour later would count nothing and both values would stay at 2.
    Clock::Advance(13 * 3600);
    EXPECT_TRUE(PlayerAchievements().ClaimReward(Streak));
    EXPECT_TRUE(PlayerAchievements().ClaimReward(Days));

    ComeBackAfter(1);
    EXPECT_EQ(ProgressOf(Streak), 3);
    EXPECT_EQ(ProgressOf(Days), 3);
}

TEST_F(GameAchievements, AddUpEachPlayOnce) {
    StartLevel();
    using enum ActionGameStats::EStats;
    auto& stats = *GameMode::I().GetComponent<ActionGameStats>();
    for (auto [stat, count] : {std::pair{KILLS_TOTAL, 40},
                               {KILLS_CRIT, 7},
                               {KILLS_MELEE, 12},
                               {QUEST_RESCUE, 1},
                               {QUEST_BOMB, 2},
                               {QUEST_COLLECT, 4}})
        stats.DeltaStats(stat, count);
    EndLevel();
    // A level left straight away adds no completion, so the 1 expected further down comes from the
    // second play.
    EXPECT_EQ(ProgressOf("ACH_COMPLETE_LEVELS"), 0);

    StartLevel(1);
    EndLevel();
    // The second play adds no kills, so 40, 7 and 12 show that the first play's statistics are not
    // added again. The quest total is 1 + 2 + 4 = 7.
    for (auto [id, progress] : {std::pair{"ACH_TOTAL_ACTIONS", 2},
                                {"ACH_COMPLETE_LEVELS", 1},
                                {"ACH_LEVEL_FAILS", 1},
                                {"ACH_KILLS_TOTAL", 40},
                                {"ACH_CRITICAL_KILLS", 7},
                                {"ACH_MELEE_KILLS", 12},
                                {"ACH_QUEST_RESCUE", 1},
                                {"ACH_QUEST_COMPLETE_TOTAL", 7}})
        EXPECT_EQ(ProgressOf(id), progress) << id;
}

TEST_F(GameAchievements, CountGunsAndBadgesOnEnteringTheLobby) {
    StartLevel();
    // A stored progress of 9 gives way to 3 in the lobby, so the number of guns is taken afresh
    // and not added to what was there.
    PlayerAchievements().UpdateAchievementProgress_Internal("ACH_COLLECT_GUNS_TOTAL", 9, true);
    for (const char* item : {"EQUIP_GUN_RANGE:GR_AUTORIFFLE:2", "BADGE:DODGES:1:1", "BADGE:KILLS_TOTAL:3:1"})
        Give(item);
    EnterLobby();
    EXPECT_EQ(ProgressOf("ACH_COLLECT_GUNS_TOTAL"), 3);
    // Badges count by amount: 1 for DODGES and 3 for KILLS_TOTAL make 4.
    EXPECT_EQ(ProgressOf("ACH_MEDALS_AMOUNT"), 4);
}

TEST_F(GameAchievements, CountLevelsGainedTheirOwnIncluded) {
    WriteContent("config/achievements.json", R"({ "data": [
        { "id": "ACH_DAILY_RETENTION_STREAK", "minMax": [0, 9] }, { "id": "ACH_DAYS_IN_GAME", "minMax": [0, 9] },
        { "id": "A", "minMax": [0, 1] }, { "id": "A", "level": 1, "minMax": [1, 2] }, { "id": "A", "level": 2, "minMax": [2, 9] },
        { "id": "ACH_ACHIEVEMENTS_AMOUNT", "minMax": [0, 2] }, { "id": "ACH_ACHIEVEMENTS_AMOUNT", "level": 1, "minMax": [2, 9] }] })");
    ComeBackAfter(0);
    // Attached after the launch, so that the progress made by counting the day is not among the
    // events.
    const Listener progress(PlayerAchievements().e_onAchievementProgress);
    PlayerAchievements().UpdateAchievementProgress_Internal("A", 2, false);
    // Progress 2 fills the levels of A that end at 1 and 2, which puts the amount at 2. That fills
    // the amount's own first level, which counts as one more and gives 3.
    EXPECT_EQ(ProgressOf("ACH_ACHIEVEMENTS_AMOUNT"), 3);
    EXPECT_EQ(progress.Count(), 3);

    PlayerAchievements().UpdateAchievementProgress_Internal("ACH_KILLS_TOTAL", 5, false);
    EXPECT_EQ(progress.Count(), 3) << "what the configuration lacks is not counted";
    EXPECT_THAT(Errors(), IsEmpty());
}

} // namespace
} // namespace Tests
