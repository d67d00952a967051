#pragma once

#include "game/Game.h"

namespace Qelvar {

class Perception;

/// Applies a modifier, again and again, to the enemies that the perception of its object holds.
class ApplyAttributeMFOverTimeTrigger final : public Component {
public:
    Event<> e_onApply;

    void SetAttributeModifier(const AttributeModifier& a_mf) { m_applyMe = a_mf; }

private:
    void OnStart() override;
    Task<> ApplyRoutine();
    void ApplyMF();

    AttributeModifier m_applyMe;
    /// Seconds between two rounds.
    float m_applyCooldown = 1;
    /// The share of rounds in which it applies.
    float m_applyChance = 1;
    Ref<Perception> m_perception;

    AUTHORED_FIELDS(ApplyAttributeMFOverTimeTrigger, Component, m_applyMe, m_applyCooldown, m_applyChance)
};

} // namespace Qelvar
