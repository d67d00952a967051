#pragma once

#include "framework/core/Polynomials.h"
#include "game/combat/squad/SquadData.h"

namespace Qelvar {

/// What a new player begins with, and the experience that each level takes.
class StartConfig {
public:
    static constexpr std::string_view Folder = "config";

    std::vector<Item> initialItems;
    /// The leader's loadout, then one for each ally.
    std::vector<ItemsList> initialSquadItems;
    /// Curves of the experience at which a level begins.
    std::vector<CubicFunction> xpProgress;

    SquadDataPtr GetNewSquad() const;

    /// (level, experience at its start, the same, experience for the next level).
    Vec4 GetXPData(int a_level, int a_index) const;

    RECORD_FIELDS(StartConfig, initialItems, initialSquadItems, xpProgress)
};

} // namespace Qelvar
