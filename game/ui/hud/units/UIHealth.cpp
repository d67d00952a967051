/*
 * Mirrors the health attribute of one unit into a slider and an optional number, and hides its own
 * object when there is nothing worth showing. The subscription outlasts the hiding, so a later
 * change can bring the bar back.
 */
#include "game/ui/hud/units/UIHealth.h"

#include "framework/locale/Locale.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/statics/AttributeReads.h"

namespace Qelvar {

REGISTER_COMPONENT(UIHealth)

void UIHealth::OnCreate() {
    if (!m_autoBeginPlay) return;
    // A unit has no attributes before its start, and the bar hides until then.
    if (m_subject && !m_subject->Initialized()) m_subject->e_onBeginPlay.Add(this, &UIHealth::OnSubjectBeginPlay);
    // Also runs for a unit that has not started: no health attribute is found, so the bar hides
    // and waits for the event.
    BeginPlay();
}

bool UIHealth::HasHealthAttribute() const {
    return m_subject && QelvarStatics::HasAttribute(m_subject->Attributes(), EAttributes::HEALTH);
}

void UIHealth::ToggleSubsToAttributes(bool a_on) {
    if (!HasHealthAttribute()) return GetObject().SetActive(false);
    AttributeSet& attributes = *m_subject->Attributes();
    attributes.e_onAttributeChange.Toggle(a_on, this, &UIHealth::OnAttributeChange);
    if (a_on) OnAttributeChange(attributes.GetAttribute(EAttributes::HEALTH), {});
}

void UIHealth::OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& /*a_mf*/) {
    if (a_attrib.id != EAttributes::HEALTH) return;
    m_slider->SetRange(a_attrib.minValue, a_attrib.maxValue);
    m_slider->SetValue(a_attrib.currentValue);
    if (m_value) m_value->SetText(Locale::DecimalText(a_attrib.currentValue));
    // With a maximum of 100, a value of 40 shows the bar, while 100 and 0 hide it.
    GetObject().SetActive(a_attrib.currentValue > 0 && a_attrib.currentValue != a_attrib.maxValue);
}

} // namespace Qelvar
