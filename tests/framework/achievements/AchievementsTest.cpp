/*
 * Checks how achievements climb a ladder of levels, hand out the rewards of the levels passed and
 * survive a restart through their saved record. The fixture builds an Achievements from a
 * three-level "KILLS" ladder; a test then pushes progress in and reads the entry back through
 * UserAchData. Restart followed by another Begin stands for a new session, which reads what the
 * last one wrote. Some tests write the "Corvel_Achievements" record by hand before Begin, to see
 * how damaged or unfamiliar data is read. What was logged is part of the result, so many tests
 * also compare errors and warnings.
 */
#include "framework/achievements/Achievements.h"

#include "framework/persistence/Persistence.h"
#include "platform/core/Clock.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

class AchievementLadder : public FrameworkTest {
protected:
    // One test stops the clock at a fake time. Restoring it here works even when that test fails
    // half-way, so the fake time cannot leak into the next one.
    ~AchievementLadder() override { Clock::UseReal(); }

    // a_moreRecords is pasted into the array straight after the last record, so it must begin with
    // a comma. The other braces are doubled because the text is a format string. The ladder moves
    // up at a progress of 10 and of 30.
    Achievements& Begin(std::string_view a_moreRecords = "") {
        Configs::I();
        auto& achievements = Make<Achievements>();
        achievements.BeginPlay(LoadConfig<AchievementsConfig>(fmt::format(R"({{"data": [
            {{"id": "KILLS", "level": 0, "minMax": [0, 10], "reward": "GEM:A:1"}},
            {{"id": "KILLS", "level": 1, "minMax": [10, 30], "reward": "GEM:A:2"}},
            {{"id": "KILLS", "level": 2, "minMax": [30, 60], "reward": "GEM:A:3"}}{}]}})",
                                                                          a_moreRecords)));
        return achievements;
    }
};

TEST_F(AchievementLadder, ClimbsWithProgressAndNeverFalls) {
    Achievements& achievements = Begin();
    struct Step {
        int value;
        bool set;
        int level;
    };
    // The progress runs 5, 10, 35, then is set to 3, then has INT_MAX added. Reaching 10 exactly
    // is enough for level 1, and 35 gives level 2. Falling back to 3 takes no level away, and
    // beyond the top level there is nothing to climb. With nothing claimed, one reward waits for
    // each level passed, so the count equals the level.
    for (const auto [value, set, level] :
         {Step{5, false, 0}, {5, false, 1}, {25, false, 2}, {3, true, 2}, {INT_MAX, false, 2}}) {
        achievements.UpdateAchievementProgress_Internal("KILLS", value, set);
        EXPECT_EQ(achievements.UserAchData()->Get("KILLS")->level, level);
        EXPECT_EQ(achievements.UnclaimedRewardsCount(), level);
    }
    // 3 + INT_MAX does not fit an int; the sum has to stop at the cap instead of wrapping to a
    // negative number.
    EXPECT_EQ(achievements.UserAchData()->Get("KILLS")->currentProgress, Item::MaxAmount);
}

TEST_F(AchievementLadder, AProgressAddedOrSetBeyondItsBoundsStaysWhereTheRecordReadsIt) {
    // One pass sets a value beyond the cap, the other adds to a progress already at the cap. The
    // second pass loads the record left by the first, which does not matter, as its first update
    // sets the progress outright.
    for (const auto [value, set] : {std::pair{INT_MAX, true}, {Item::MaxAmount, false}}) {
        SCOPED_TRACE(value);
        Achievements& before = Begin();
        before.UpdateAchievementProgress_Internal("KILLS", Item::MaxAmount, true);
        before.UpdateAchievementProgress_Internal("KILLS", value, set);
        const int progress = before.UserAchData()->Get("KILLS")->currentProgress;

        Restart();
        const Achievements& after = Begin();
        EXPECT_EQ(after.UserAchData()->Get("KILLS")->currentProgress, progress);
        // A value saved out of bounds would have to be corrected on reading, and the warning would
        // show here.
        EXPECT_THAT(Warnings(), IsEmpty()) << "what the game wrote reads back as it was";
        Restart();
    }
}

TEST_F(AchievementLadder, AJumpIsOneLevelUpWhoseRewardsAreClaimedOldestFirstAcrossRestarts) {
    Achievements& before = Begin();
    const Listener levelUp(before.UserAchData()->EventOnAchievementLevelUp,
                           [](const AchievementPtr&, int a_levels) { EXPECT_EQ(a_levels, 2); });
    // 0 to 100 passes both 10 and 30 in one step: one event that reports two levels, not two
    // events. The check inside the listener runs only if the event fires, hence the count.
    before.UpdateAchievementProgress_Internal("KILLS", 100, false);
    EXPECT_EQ(levelUp.Count(), 1);
    EXPECT_EQ(before.ClaimReward("KILLS"), Item("GEM", "A", 1));

    Restart();
    Achievements& after = Begin();
    EXPECT_EQ(after.GetCurrentReward("KILLS"), Item("GEM", "A", 2));
    EXPECT_EQ(after.ClaimReward("KILLS"), Item("GEM", "A", 2));
    // Level 2 is not finished by passing 60, since no level follows it: its reward can be seen but
    // not claimed. GetCurrentReward gives the oldest unclaimed reward, and the current level's
    // once none is left.
    EXPECT_EQ(after.ClaimReward("KILLS"), std::nullopt);
    EXPECT_EQ(after.GetCurrentReward("KILLS"), Item("GEM", "A", 3));
}

TEST_F(AchievementLadder, IsSavedInItsFixedFormWithTheTimeOfTheLevelUp) {
    // 86,400 s is one day after the epoch, which gives the lastUpdateDT below.
    Clock::UseFake(DateTime::FromUnixSeconds(86400));
    Achievements& achievements = Begin();
    achievements.UpdateAchievementProgress_Internal("KILLS", 12, false);

    // Read from storage without a restart, so the update itself must have saved it. The comparison
    // is exact: field names, their order and their spelling are the saved form. The reward is that
    // of the new level 1, while unclaimedReward lists the level passed, 0.
    EXPECT_EQ(ToJson(Persistence::GetEncrypted<UserAchievementsData>("Corvel_Achievements")),
              R"({"dataTable":{"KILLS":{"id":"KILLS","level":1,"minMax":{"x":10,"y":30},"currentProgress":12,)"
              R"("reward":{"type":"GEM","id":"A","amount":2,"max":0,"TypeIDPair":"GEM_A"},"payLoad":"",)"
              R"("lastUpdateDT":"1970-01-02T00:00:00Z","unclaimedReward":[0]}}})");
}

TEST_F(AchievementLadder, AnIdAddedLaterJoinsAnOldRecordAtLevelZero) {
    Begin().UpdateAchievementProgress_Internal("KILLS", 12, false);
    Restart();
    // The first "NEW" record has no level and counts as level 0. A progress of 2 meets its upper
    // bound, so the entry rises to level 1, which may do without a reward.
    Achievements& achievements =
        Begin(R"(, {"id": "NEW", "minMax": [0, 2], "reward": "GEM:B:1"}, {"id": "NEW", "level": 1, "minMax": [2, 5]})");
    achievements.UpdateAchievementProgress_Internal("NEW", 2, false);

    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(achievements.UserAchData()->Get("KILLS")->currentProgress, 12);
    EXPECT_EQ(achievements.UserAchData()->Get("NEW")->level, 1);
    EXPECT_EQ(achievements.ClaimReward("KILLS"), Item("GEM", "A", 1));
    EXPECT_EQ(achievements.ClaimReward("NEW"), Item("GEM", "B", 1));
}

TEST_F(AchievementLadder, AnUnknownIdIsLoggedAndReportedWithNoEntry) {
    Achievements& achievements = Begin();
    // Listeners are called even for an id that is not found, with a null entry, so they must be
    // ready for one.
    const Listener progress(achievements.e_onAchievementProgress,
                            [](const AchievementPtr& a_entry, int) { EXPECT_EQ(a_entry, nullptr); });
    achievements.UpdateAchievementProgress_Internal("NEW", 1, false);

    EXPECT_THAT(Errors(), ElementsAre("UpdateProgress -> Unable to find achievement! NEW"));
    EXPECT_EQ(progress.Count(), 1);
}

TEST_F(AchievementLadder, ANullEntryIsDroppedAndEveryOtherKeepsWhatStillReads) {
    // Five entries: a sound one, a null, one whose id differs from its key, a negative level and a
    // level too large for an int. The last four cost a warning apiece and no error, and the sound
    // one is untouched.
    Persistence::WriteRecord("Corvel_Achievements", R"({"dataTable": {
        "KILLS": {"id": "KILLS", "level": 1, "minMax": {"x": 10, "y": 30}, "currentProgress": 12,
                  "reward": {"type": "GEM", "id": "A", "amount": 2}, "unclaimedReward": [0]},
        "EMPTY": null,
        "ELSEWHERE": {"id": "KILLS", "level": 2, "currentProgress": 50},
        "BELOW": {"id": "BELOW", "level": -1},
        "HUGE": {"id": "HUGE", "level": 1e99}}})");
    const Achievements& achievements = Begin(R"(, {"id": "BELOW", "minMax": [0, 5]})");

    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(Warnings(),
                ElementsAre(HasSubstr("EMPTY"), HasSubstr("ELSEWHERE"), HasSubstr("BELOW"), HasSubstr("HUGE")));
    EXPECT_THAT(Infos(), IsEmpty());
    // A level that cannot be is never guessed at: the game works it out from the progress.
    EXPECT_EQ(achievements.UserAchData()->Get("HUGE")->level, AchievementData::UnknownLevel);
    EXPECT_EQ(achievements.UserAchData()->Get("BELOW")->level, AchievementData::UnknownLevel);
    EXPECT_EQ(achievements.UserAchData()->Get("KILLS")->currentProgress, 12);
    EXPECT_EQ(achievements.UnclaimedRewardsCount(), 1);
    EXPECT_EQ(achievements.UserAchData()->Get("ELSEWHERE")->id, "ELSEWHERE") << "the key says what it is";
    EXPECT_EQ(achievements.UserAchData()->Get("ELSEWHERE")->currentProgress, 50);
    EXPECT_EQ(achievements.UserAchData()->Get("EMPTY"), nullptr);
}

TEST_F(AchievementLadder, ALevelUpTakesTheLaddersLevelAndKeepsWhatAnotherVersionSaved) {
    // "z" and "season" stand for fields this code does not know. 5 + 10 = 15 reaches level 1, so
    // the bounds and the reward come from the ladder, while both unknown fields must come out
    // again.
    Persistence::WriteRecord("Corvel_Achievements", R"({"dataTable": {
        "KILLS": {"id": "KILLS", "level": 0, "minMax": {"x": 0, "y": 10, "z": 1}, "currentProgress": 5,
                  "season": 3}}})");
    Achievements& achievements = Begin();
    achievements.UpdateAchievementProgress_Internal("KILLS", 10, false);
    const std::string entry = ToJson(achievements.UserAchData()->Get("KILLS"));
    EXPECT_THAT(entry, AllOf(HasSubstr(R"("level":1,"minMax":{"x":10,"y":30,"z":1},"currentProgress":15)"),
                             HasSubstr(R"("amount":2)"), HasSubstr(R"("unclaimedReward":[0],"season":3})")));
}

TEST_F(AchievementLadder, AnEntrySetAsideIsUnusedAndWrittenBackInItsPlace) {
    // Read and written once first, so that the text is in its normal form and can be compared
    // exactly later.
    const std::string saved = ToJson(FromJson<UserAchievementsData>(R"({"dataTable": {
        "OLD": {"id": "OLD", "level": 3, "currentProgress": 70, "unclaimedReward": [1, 2]},
        "KILLS": {"id": "KILLS", "level": 1, "minMax": {"x": 10, "y": 30}, "currentProgress": 12},
        "GONE": {"id": "GONE", "level": 1, "currentProgress": 9}}})"));
    auto record = FromJson<UserAchievementsData>(saved);
    const AchievementPtr old = record.Get("OLD");
    record.SetAside(old);
    record.SetAside(record.Get("GONE"));
    // The two rewards waiting in "OLD" no longer count, yet the entry is still written at its old
    // position between the others.
    EXPECT_EQ(record.GetUnclaimedRewardsAmount(), 0);
    EXPECT_EQ(ToJson(record), saved);

    AchievementsConfig config;
    // An entry set aside is passed over quietly: null comes back and no error is logged.
    EXPECT_EQ(record.UpdateProgress(config, "OLD", 5, false), nullptr);
    EXPECT_THAT(Errors(), IsEmpty());
    // Adding it again must end its being set aside, or it would be written twice. Its two rewards
    // count once more.
    record.Add(old);
    EXPECT_EQ(record.GetUnclaimedRewardsAmount(), 2);
    const std::string written = ToJson(record);
    ASSERT_THAT(written, HasSubstr(R"("OLD":{)"));
    EXPECT_EQ(written.find(R"("OLD":{)"), written.rfind(R"("OLD":{)")) << "it is written once";
}

TEST_F(AchievementLadder, BadContentIsLeftOut) {
    // The extra "KILLS" record has no level and so clashes with level 0: the first one stays, and
    // the reward is 1, not 99. "ROOTLESS" has no level 0 to start from and is left out altogether.
    const Achievements& achievements =
        Begin(R"(, {"id": "KILLS", "reward": "GEM:A:99"}, {"id": "ROOTLESS", "level": 1})");

    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("KILLS - 0"), HasSubstr("ROOTLESS")));
    EXPECT_EQ(achievements.GetCurrentReward("KILLS"), Item("GEM", "A", 1));
    EXPECT_EQ(achievements.GetCurrentReward("ROOTLESS"), std::nullopt);
}

} // namespace
} // namespace Tests
