/*
 * Rounds the requirement curve to whole progress bounds, with each level ending where the next
 * starts, and finds rewards by level.
 */
#include "framework/trophy-road/TrophyRoadConfig.h"

namespace Corvel {

std::pair<int, int> TrophyRoadConfig::GetLevelBounds(int a_level) const {
    const auto level = static_cast<float>(a_level);
    return {RoundToInt(requirements.Value(level)), RoundToInt(requirements.Value(level + 1))};
}

RoadProgress TrophyRoadConfig::GetLevelBoundsVec3(int a_level) const {
    const auto [lower, upper] = GetLevelBounds(a_level);
    return {lower, lower, upper};
}

const Item* TrophyRoadConfig::GetRewardForLevel(int a_level) const {
    // With three rewards, levels 0 to 2 have one and level 3 gives null.
    return a_level >= 0 && a_level < std::ssize(rewards) ? &rewards[a_level] : nullptr;
}

} // namespace Corvel
