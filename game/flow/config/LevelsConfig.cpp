/*
 * Finds the data of a level by its index, for any index as long as the list has levels.
 */
#include "game/flow/config/LevelsConfig.h"

namespace Qelvar {

const ActionLevelData* LevelsConfig::GetLevelData(int a_index) const {
    if (data.empty()) {
        Log::Error("Unable to find level data by index! {0}", a_index);
        return nullptr;
    }
    if (a_index >= std::ssize(data)) Log::Warning("Use adjusted level index...");
    // With 5 levels, index 7 gives entry 2. The empty list has returned above, so the divisor is
    // not 0.
    return &data[std::max(a_index, 0) % data.size()];
}

} // namespace Qelvar
