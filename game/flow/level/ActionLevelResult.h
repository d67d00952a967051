#pragma once

#include "framework/items/Item.h"
#include "game/Game.h"

namespace Qelvar {

/// Where a milestone reward or a badge stands after a play. It travels in the item's `max`.
enum class ERewardState { NONE, OWNED, NEW, TBA };

inline ERewardState RewardState(const Item& a_item) {
    return static_cast<ERewardState>(a_item.max);
}

/// How one play of a level ended, and what it earned.
struct ActionLevelResult {
    enum class EResult { NONE, EXIT, LOSE, WIN };
    NESTED_ENUM_NAMES(EResult, NONE, EXIT, LOSE, WIN)

    int levelIndex = 0;
    EResult result = EResult::NONE;
    /// From 0 to 1; only a win reaches 1.
    float completionPercent = 0;
    /// The level's milestone rewards, each with its `ERewardState`.
    std::vector<Item> reward;
    std::optional<Item> completionReward;
    float elapsedTime = 0;
    int frags = 0;
    /// The level's badges, each with its `ERewardState`.
    std::vector<Item> badges;
    /// For each badge, the statistic in `amount` and the threshold in `max`.
    std::vector<Item> badgesProgress;

    int WholePercent() const { return RoundToInt(completionPercent * 100); }
};

} // namespace Qelvar
