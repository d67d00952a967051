#include "framework/achievements/AchievementData.h"

#include "framework/achievements/AchievementsConfig.h"

namespace Corvel {

void ProgressRange::ReadJson(JsonNode a_node) {
    if (!a_node.IsArray()) return ReadFields(a_node, *this);
    const auto bounds = a_node.As<std::array<int, 2>>();
    *this = {bounds[0], bounds[1]};
}

void AchievementData::AddUnclaimedReward(int a_level) {
    if (std::ranges::find(unclaimedReward, a_level) == unclaimedReward.end()) {
        unclaimedReward.push_back(a_level);
    } else {
        Log::Warning("Already contains unclaimed reward level entry!");
    }
}

std::optional<Item> AchievementData::GetCurrentReward(const AchievementsConfig& a_config) const {
    return HasUnclaimedReward() ? a_config.GetRewardForLevel(id, unclaimedReward.front()) : reward;
}

std::optional<Item> AchievementData::ClaimReward(const AchievementsConfig& a_config) {
    if (!HasUnclaimedReward()) return std::nullopt;
    std::optional<Item> claimed = GetCurrentReward(a_config);
    unclaimedReward.erase(unclaimedReward.begin());
    return claimed;
}

} // namespace Corvel
