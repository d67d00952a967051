#pragma once

#include "game/combat/abilities/AbstractAbility.h"

namespace Qelvar {

/// May spawn an object where an enemy fell. Payload: "MELEE,CRIT|0.25|address", where the kill must have every reason
/// that is named. Further parts are the object's.
class AbilitySpawnOnEnemyDead final : public AbstractAbility {
public:
    AbilitySpawnOnEnemyDead(AbilitiesController& a_controller, AbilityDataPtr a_data);

    void OnEnemyDead(Subject& a_subj, Subject::EDestroyReason a_reason) override;

private:
    Subject::EDestroyReason m_requiredFlags = Subject::EDestroyReason::NONE;
    float m_chance = 1;
    std::string m_spawnOnEnemyDead;
};

/// May spawn an object at its unit on one of the unit's events. Payload: "SHOT|0.1|address". Further parts are the
/// object's.
class AbilitySpawnOnSomeEvent final : public AbstractAbility {
public:
    AbilitySpawnOnSomeEvent(AbilitiesController& a_controller, AbilityDataPtr a_data);

    void OnSomeEvent(ESomeEvents a_event) override;

private:
    ESomeEvents m_eventOfInterest = ESomeEvents::SHOT;
    float m_chance = 1;
    std::string m_spawnMePlease;
};

} // namespace Qelvar
