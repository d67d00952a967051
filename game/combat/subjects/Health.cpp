/*
 * Turns damage and healing into modifiers of the one attribute that the unit tracks.
 */
#include "game/combat/subjects/Health.h"

namespace Qelvar {

REGISTER_COMPONENT(Health)

void Health::OnCreate() {
    if (!m_attributes) m_attributes = GetComponent<AttributeSet>();
}

void Health::ApplyDelta(float a_delta, EPayloadFlags a_flags) {
    // Zero must stop here: for a unit that counts lives, copysign would turn it into a whole life,
    // just as it turns -35 into -1.
    if (a_delta == 0 || !m_attributes) return;
    m_attributes->ApplyAttributeModifier(
        {Tracked(), EModifierType::ADD, m_useLives ? std::copysign(1.0F, a_delta) : a_delta, a_flags});
}

void Health::RestoreToMax() {
    if (!m_attributes) return;
    m_attributes->ApplyAttributeModifier(
        {Tracked(), EModifierType::SET, m_attributes->GetAttribute(Tracked()).maxValue, EPayloadFlags::CLAMP});
}

} // namespace Qelvar
