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

    static constexpr int MaxLevel = 9999;
    /// A saved entry whose level does not read has this one, until the ladder works it out from the progress.
    static constexpr int UnknownLevel = -1;
    /// In a saved table the key says what the entry is, and the progress where it stands.
    static constexpr std::array IdentityFields{std::string_view("id"), std::string_view("level")};
    /// A progress below 0 is left for the ladder to mend to the start of the level.
    static constexpr std::array Bounds{FieldBounds{"level", 0, MaxLevel},
                                       FieldBounds{"currentProgress", INT_MIN, Item::MaxAmount}};
    static constexpr std::array PastTimes{std::string_view("lastUpdateDT")};
    /// What a level of the ladder sets; the rest is the player's.
    static constexpr std::array LevelFields{std::string_view("level"), std::string_view("minMax"),
                                            std::string_view("reward"), std::string_view("payLoad")};

    /// A progress as the saved record bounds it: the game keeps it there wherever it changes it.
    static int BoundedProgress(std::int64_t a_progress) {
        return static_cast<int>(WithinFieldBounds<AchievementData>("currentProgress", a_progress));
    }

    int GetUnclaimedRewardsAmount() const { return static_cast<int>(unclaimedReward.size()); }
    bool HasUnclaimedReward() const { return !unclaimedReward.empty(); }
    void AddUnclaimedReward(int a_level);

    /// The reward that a claim would give, or else the next one to earn.
    std::optional<Item> GetCurrentReward(const AchievementsConfig& a_config) const;
    /// Takes the oldest waiting reward.
    std::optional<Item> ClaimReward(const AchievementsConfig& a_config);

    /// Takes that level's range, reward and payload, and keeps all else of the player's.
    void TakeLevel(const AchievementData& a_level) { TakeFields(*this, a_level, LevelFields); }
    /// Keeps the reward of a level that the ladder lacks out of the queue, to be saved with it until a ladder that
    /// can pay it is back.
    void SetAsideReward(int a_level);
    /// In saved order.
    const std::vector<int>& SetAsideRewards() const { return m_setAsideRewards; }

    void ReadJson(JsonNode a_node);
    void WriteJson(JsonWriter& a_writer) const;

private:
    std::vector<int> m_setAsideRewards;

    RECORD_FIELDS(AchievementData, id, level, minMax, currentProgress, reward, payLoad, lastUpdateDT, unclaimedReward)
};

using AchievementPtr = std::shared_ptr<AchievementData>;

} // namespace Corvel
