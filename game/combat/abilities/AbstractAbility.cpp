/*
 * Creates the ability object for an id by matching the class name in its record against the known
 * names. A new ability class needs its own branch here, since a name that matches none ends in the
 * error at the bottom.
 */
#include "game/combat/abilities/AbstractAbility.h"

#include "game/combat/abilities/AbilityShotDataModifier.h"
#include "game/combat/abilities/EffectAbilities.h"
#include "game/combat/abilities/SpawnAbilities.h"
#include "game/flow/config/QelvarConfigs.h"

namespace Qelvar {

std::unique_ptr<AbstractAbility> AbilitiesStatics::Implementation(std::string_view a_abilityId,
                                                                  AbilitiesController& a_controller) {
    using namespace Constants::Abilities::Implementation;
    // The record is not copied, so all instances of an ability share the one in the config and
    // must treat it as read-only.
    if (const AbilityDataPtr data =
            QelvarConfigs::I() ? QelvarConfigs::I()->abilities->Get(a_abilityId, false) : nullptr) {
        const std::string& kind = data->implementationId;
        // Only the class name decides here. Each class parses its payload itself, so a malformed
        // payload still gives an instance, not null.
        if (kind == EFFECTS_APPLIER) return std::make_unique<AbilityEffectsApplier>(a_controller, data);
        if (kind == SHOT_DATA_MODIFIER) return std::make_unique<AbilityShotDataModifier>(a_controller, data);
        if (kind == ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER)
            return std::make_unique<AbilityOnAttributeChangeEffectsApplier>(a_controller, data);
        if (kind == ON_SOME_EVENT_EFFECTS_APPLIER)
            return std::make_unique<AbilityOnSomeEventEffectsApplier>(a_controller, data);
        if (kind == SPAWN_ON_ENEMY_DEAD) return std::make_unique<AbilitySpawnOnEnemyDead>(a_controller, data);
        if (kind == SPAWN_ON_SOME_EVENT) return std::make_unique<AbilitySpawnOnSomeEvent>(a_controller, data);
    }
    // Reached without configs, for an unknown id, which Get has then logged too, and for an
    // unknown class name.
    Log::Error("Unable to find implementation class for ability: {}", a_abilityId);
    return nullptr;
}

} // namespace Qelvar
