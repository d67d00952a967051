/*
 * Turns attribute changes into single flashes. The attributes come from a call to BeginPlay or, if
 * none were set by OnStart, from the object's parents.
 */
#include "game/ui/visuals/BlinkOnAttributeChange.h"

#include "game/ui/visuals/Blink.h"

namespace Qelvar {

REGISTER_COMPONENT(BlinkOnAttributeChange)

void BlinkOnAttributeChange::OnStart() {
    if (!m_attributes) BeginPlay(GetObject().GetComponentInParent<AttributeSet>());
}

void BlinkOnAttributeChange::BeginPlay(AttributeSet* a_attributes) {
    // Leaves the former set first, so that a second BeginPlay does not go on listening to it.
    ToggleSubsToAttributes(false);
    m_blink = GetComponent<Blink>();
    m_attributes = a_attributes;
    if (!m_attributes) Log::Error("Unable to locate proper component! Please fix it!");
    ToggleSubsToAttributes(true);
}

void BlinkOnAttributeChange::ToggleSubsToAttributes(bool a_on) {
    if (m_attributes) m_attributes->e_onAttributeChange.Toggle(a_on, this, &BlinkOnAttributeChange::OnAttributeChange);
}

void BlinkOnAttributeChange::OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& a_mf) {
    // A modifier of 0 changes nothing to show. One of -5 that leaves the value at 0 flashes only
    // with m_blinkOnZeroAttribute set.
    if (!m_blink || a_mf.value == 0 || (a_attrib.currentValue <= 0 && !m_blinkOnZeroAttribute)) return;
    if (std::ranges::count(m_trackingAttribute, a_attrib.id.As<EAttributes>()) > 0) m_blink->BlinkCycles(1);
}

} // namespace Qelvar
