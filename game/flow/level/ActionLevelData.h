#pragma once

#include "framework/items/Item.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

/// One configured level.
struct ActionLevelData {
    int index = 0;
    /// Seconds of the main timer, which stands while a boss lives.
    float duration = 0;
    /// Subject ids, in the order in which they come.
    std::vector<std::string> boses;
    /// The mode store's first content: its rooms and quests.
    std::vector<Item> items;
    /// Granted once each, at even steps of the best completion.
    std::vector<Item> rewards;
    /// Paid after every play: `amount` at 0 % and `max` at 100 %.
    std::optional<Item> pecentCompletionReward;
    std::vector<std::string> availableAbilityTrees;
    /// The id names a statistic, `amount` is what it must reach and `max` the least result to end with.
    std::vector<Item> badges;

    /// The id of the player's LEVEL item that holds a level's best completion in percent.
    static std::string ProgressId(int a_index) { return fmt::format("{}_{}", Constants::Item::ID_PROGRESS, a_index); }
    /// The type of the player's items that are a level's earned badges.
    static std::string BadgesType(int a_index) {
        return fmt::format("{}{}", Constants::Item::TYPE_LEVEL_BADGES_PREFIX, a_index);
    }

    /// The completion in percent that a reward takes.
    int RewardThreshold(int a_rewardIndex) const {
        return 100 / static_cast<int>(rewards.size()) * (a_rewardIndex + 1);
    }

    RECORD_FIELDS(ActionLevelData, index, duration, boses, items, rewards, pecentCompletionReward,
                  availableAbilityTrees, badges)
};

} // namespace Qelvar
