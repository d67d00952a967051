#pragma once

#include "framework/items/Item.h"
#include "platform/core/DateTime.h"

namespace Corvel {

class AchievementsConfig;

/// A level is reached at progress `x` and completed at `y`. Content may write it as [x, y].
struct ProgressRange {
    int x = 0;
    int y = 0;
    /// What another version saved with the range.
    UnknownFields unknownFields;

    void ReadJson(JsonNode a_node);

    RECORD_FIELDS(ProgressRange, x, y)
};

/// One level of an achievement. The player's entry is a copy of the level reached, with the progress on top.
struct AchievementData {
    std::string id;
    int level = 0;
    ProgressRange minMax;
    int currentProgress = 0;
    /// For completing this level.
    Item reward;
    std::string payLoad;
    /// UTC.
    DateTime lastUpdateDT;
    /// The levels whose rewards wait to be claimed, oldest first.
    std::vector<int> unclaimedReward;
    /// What another version saved with the entry.
    UnknownFields unknownFields;

    /// A saved entry whose id or level does not read is dropped whole.
    static constexpr std::array IdentityFields{std::string_view("id"), std::string_view("level")};

    int GetUnclaimedRewardsAmount() const { return static_cast<int>(unclaimedReward.size()); }
    bool HasUnclaimedReward() const { return !unclaimedReward.empty(); }
    void AddUnclaimedReward(int a_level);

    /// The reward that a claim would give, or else the next one to earn.
    std::optional<Item> GetCurrentReward(const AchievementsConfig& a_config) const;
    /// Takes the oldest waiting reward.
    std::optional<Item> ClaimReward(const AchievementsConfig& a_config);

    RECORD_FIELDS(AchievementData, id, level, minMax, currentProgress, reward, payLoad, lastUpdateDT, unclaimedReward)
};

using AchievementPtr = std::shared_ptr<AchievementData>;

} // namespace Corvel
