/*
 * Checks how progress on a trophy road turns into levels, queued rewards and a saved record.
 * Progress goes in through UpdateProgress, which adds, or SetProgress, which replaces, and both
 * return the number of levels gained. The road writes itself under the saveKey of its
 * configuration, so a second Load sees earlier changes without an explicit save.
 */
#include "framework/trophy-road/TrophyRoad.h"

#include "framework/persistence/Persistence.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

class Road : public FrameworkTest {
protected:
    Asset<TrophyRoadConfig> m_config = LoadConfig<TrophyRoadConfig>(
        R"({"saveKey": "ROAD", "rewards": ["GEM:A:0", "GEM:A:1"], "requirements": {"a": 10}})");
};

TEST_F(Road, QueuesEveryLevelPassedAndSavesItself) {
    const auto road = TrophyRoadStatics::Load(m_config);
    const Listener progress(road->e_onTrophyRoadProgress);
    EXPECT_EQ(road->UpdateProgress(5), 0);
    EXPECT_EQ(road->UpdateProgress(40), 2);
    EXPECT_EQ(progress.Count(), 2);
    // With a = 10 the levels begin at 10, 40 and 90, which is 10 times the level squared. Progress
    // 45 lies in level 2, and (45 - 40) / (90 - 40) = 0.1.
    EXPECT_FLOAT_EQ(TrophyRoadStatics::NormalizedProgress(road->currentProgress), 0.1F);

    Restart();
    EXPECT_EQ(ToJson(*TrophyRoadStatics::Load(m_config)),
              R"({"currentLevel":2,"currentProgress":{"x":40,"y":45,"z":90},"unclaimedReward":[1,2]})");
}

TEST_F(Road, PaysEachRewardOnce) {
    const auto road = TrophyRoadStatics::New(m_config);
    road->SetProgress(45);
    // The level is the index into rewards: level 1 takes the second entry, and level 2 lies past
    // the end and yields an empty Item.
    EXPECT_THAT(road->GetUnclaimedRewards(), ElementsAre(Item("GEM", "A", 1), Item()));

    std::optional<Item> reward;
    EXPECT_TRUE(road->ClaimReward(1, reward));
    EXPECT_EQ(reward, Item("GEM", "A", 1));
    // A road loaded afresh refuses as well, so the claim was already saved.
    EXPECT_FALSE(TrophyRoadStatics::Load(m_config)->ClaimReward(1, reward));
    // Level 2 has no reward, so the claim fails and clears the output, but the level still leaves
    // the queue.
    EXPECT_FALSE(road->ClaimReward(2, reward));
    EXPECT_EQ(reward, std::nullopt);
    EXPECT_THAT(road->unclaimedReward, IsEmpty());
}

TEST_F(Road, GainsNothingWhereTheCurveNeverGets) {
    const auto road = TrophyRoadStatics::New(
        LoadConfig<TrophyRoadConfig>(R"({"saveKey": "HILL", "requirements": {"a": -1, "b": 4}})"));
    EXPECT_EQ(road->SetProgress(3), 1);
    // Level 1 begins at -1 + 4 = 3. With a negative a the curve turns down again and does not get
    // to 100, so no level is gained and none is lost.
    EXPECT_EQ(road->SetProgress(100), 0);
    EXPECT_EQ(road->currentLevel, 1);
}

TEST_F(Road, StartsAnewFromAnInvalidRecordAndNeedsAConfiguration) {
    Persistence::WriteRecord("ROAD", R"({"currentLevel": -3})");
    EXPECT_EQ(TrophyRoadStatics::Load(m_config)->currentProgress, (RoadProgress{0, 0, 10}));
    EXPECT_EQ(TrophyRoadStatics::Load(nullptr), nullptr);
    EXPECT_EQ(TrophyRoadStatics::New(nullptr), nullptr);
    EXPECT_EQ(Errors().size(), 2U);
}

} // namespace
} // namespace Tests
