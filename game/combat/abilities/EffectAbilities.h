#pragma once

#include "game/combat/abilities/AbstractAbility.h"

#include <map>

namespace Qelvar {

/// Effect ids.
using EffectIds = std::vector<std::string>;

/// Activates its effects when it is added, and whenever its cooldown has run out. Payload: "E_A,E_B".
class AbilityEffectsApplier final : public AbstractAbility {
public:
    AbilityEffectsApplier(AbilitiesController& a_controller, AbilityDataPtr a_data);

    void OnAdd(Subject& a_subj) override;
    void OnCooldownElapsed(Subject& a_subj) override;

    EffectIds ParseEffectsListFromPayload() const;

private:
    EffectIds m_effects;
};

/// May activate its effects when an attribute changes. Payload: "-HEALTH,+AMMO|E_A,E_B|0.5", where a sign asks for
/// changes in that direction only.
class AbilityOnAttributeChangeEffectsApplier final : public AbstractAbility {
public:
    AbilityOnAttributeChangeEffectsApplier(AbilitiesController& a_controller, AbilityDataPtr a_data);

    void OnSubjectAttributeChangeEvent(Subject& a_subj, const Attribute& a_attrib,
                                       const AttributeModifier& a_mf) override;

    bool ChanceCheck() const;

private:
    void ParseAttribute(std::string_view a_text);

    /// From an attribute's id to the sign that counts; 0 for both.
    std::map<int, int> m_attributesOfInterest;
    EffectIds m_effects;
    float m_chance = 0;
};

/// May activate its effects on an event of its unit. Payload: "DODGE|E_A,E_B|0.5".
class AbilityOnSomeEventEffectsApplier final : public AbstractAbility {
public:
    AbilityOnSomeEventEffectsApplier(AbilitiesController& a_controller, AbilityDataPtr a_data);

    void OnSomeEvent(ESomeEvents a_event) override;

private:
    bool ParsePayload();

    ESomeEvents m_eventOfInterest = ESomeEvents::SHOT;
    EffectIds m_effects;
    float m_chance = 0;
};

} // namespace Qelvar
