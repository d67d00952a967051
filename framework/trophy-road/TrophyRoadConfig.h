#pragma once

#include "framework/core/IdTable.h"
#include "framework/core/Polynomials.h"
#include "framework/items/Item.h"

namespace Corvel {

/// Progress points `y`, between the start of their level `x` and the start of the next one `z`.
struct RoadProgress {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const RoadProgress&) const = default;

    RECORD_FIELDS(RoadProgress, x, y, z)
};

/// The levels and rewards of a trophy road.
struct TrophyRoadConfig {
    static constexpr std::string_view Folder = ConfigFolder;

    std::string saveKey;
    /// By the level whose reaching they reward.
    std::vector<Item> rewards;
    /// From a level to the progress at which it starts.
    QuadraticFunction requirements;

    /// Where the level starts and where the next one does.
    std::pair<int, int> GetLevelBounds(int a_level) const;
    /// The progress at the very start of the level.
    RoadProgress GetLevelBoundsVec3(int a_level) const;
    /// Null for a level without a reward.
    const Item* GetRewardForLevel(int a_level) const;

    RECORD_FIELDS(TrophyRoadConfig, saveKey, rewards, requirements)
};

} // namespace Corvel
