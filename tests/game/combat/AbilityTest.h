#pragma once

#include "game/combat/abilities/AbilitiesController.h"
#include "game/flow/config/QelvarConfigs.h"
#include "tests/game/combat/CombatTest.h"

namespace Tests {

/// Gives the squad abilities that are written in the test.
class AbilityTest : public CombatTest {
protected:
    static void Give(std::string_view a_class, std::string_view a_payload, float a_cooldown = 0) {
        const AbilityDataPtr record = QelvarConfigs::I()->abilities->Get("A_HOT_LEAD", false);
        record->implementationId = a_class;
        record->payload = a_payload;
        record->cooldown = a_cooldown;
        TheSquad().ApplyAbility(record->id);
    }

    /// How often E_DAMAGE has been activated on the leader: it adds 5 to the pistol's 10.
    int Activations() {
        Frames(3);
        return RoundToInt((Leader().Value(DAMAGE_RANGE) - 10) / 5);
    }
};

} // namespace Tests
