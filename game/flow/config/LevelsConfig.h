#pragma once

#include "game/flow/level/ActionLevelData.h"

namespace Qelvar {

/// The levels, in order.
class LevelsConfig {
public:
    static constexpr std::string_view Folder = "config";

    std::vector<ActionLevelData> data;

    /// An index past the end wraps round, and a negative one reads as 0. Null only when there are no levels.
    const ActionLevelData* GetLevelData(int a_index) const;

    RECORD_FIELDS(LevelsConfig, data)
};

} // namespace Qelvar
