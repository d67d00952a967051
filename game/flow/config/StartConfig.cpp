/*
 * Builds a new player's squad from the authored loadouts and reads a level's experience bounds off
 * a curve.
 */
#include "game/flow/config/StartConfig.h"

#include "framework/core/Lists.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

SquadDataPtr StartConfig::GetNewSquad() const {
    auto squad = std::make_shared<SquadData>();
    for (const ItemsList& loadout : initialSquadItems) {
        // The squad is still empty only for the first loadout, which thus becomes the player; the
        // later ones become allies.
        SubjectState state{
            std::string(squad->subjects.empty() ? Constants::Subject::PLAYER : Constants::Subject::ALLY)};
        state.equipmentStore = std::make_shared<ItemStore>();
        state.equipmentStore->Add(loadout.items);
        squad->subjects.push_back(std::move(state));
    }
    return squad;
}

Vec4 StartConfig::GetXPData(int a_level, int a_index) const {
    const CubicFunction curve = ExtensionMethods::GetSafe(xpProgress, a_index);
    const auto level = static_cast<float>(a_level);
    // Level 0 starts at 0 whatever the curve gives there.
    const int start = a_level == 0 ? 0 : RoundToInt(curve.Value(level));
    return {level, start, start, RoundToInt(curve.Value(level + 1))};
}

} // namespace Qelvar
