#pragma once

#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/subjects/Subject.h"

namespace Qelvar {

class AbilitiesController;

/// One picked ability on one unit. Its controller owns it and passes it the unit's events.
class AbstractAbility {
public:
    float RemainedCooldown = 0;

    AbstractAbility(AbilitiesController& a_controller, AbilityDataPtr a_data)
        : m_controller(a_controller), m_data(std::move(a_data)) {}
    virtual ~AbstractAbility() = default;

    const AbilityData& Data() const { return *m_data; }

    virtual void OnAdd(Subject& /*a_subj*/) {}
    virtual void OnCooldownElapsed(Subject& /*a_subj*/) { RemainedCooldown = m_data->cooldown; }
    virtual void Tick(float a_deltaTime) {
        if (RemainedCooldown > 0) RemainedCooldown -= a_deltaTime;
    }
    virtual void OnSubjectAttributeChangeEvent(Subject& /*a_subj*/, const Attribute& /*a_attrib*/,
                                               const AttributeModifier& /*a_mf*/) {}
    virtual void OnSomeEvent(ESomeEvents /*a_event*/) {}
    virtual void OnEnemyDead(Subject& /*a_subj*/, Subject::EDestroyReason /*a_reason*/) {}
    virtual void OnRemove(Subject& /*a_subj*/) {}

protected:
    void LogBadPayload() const { Log::Error("UNable to parse ability data payload! {}", m_data->id); }

    AbilitiesController& m_controller;
    AbilityDataPtr m_data;
};

namespace AbilitiesStatics {

/// A new instance of the class that the ability's record names. Null, with an error logged, when there is none.
std::unique_ptr<AbstractAbility> Implementation(std::string_view a_abilityId, AbilitiesController& a_controller);

} // namespace AbilitiesStatics

} // namespace Qelvar
