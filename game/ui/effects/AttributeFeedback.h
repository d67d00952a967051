#pragma once

#include "framework/attributes/AttributeSet.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

/// The base of what shows or sounds the changes of one attribute of its own object, for as long as it is enabled.
class AttributeFeedback : public Component {
protected:
    void OnCreate() override { m_attributes = GetComponent<AttributeSet>(); }
    void OnEnable() override { ToggleSubsToAttributes(true); }
    void OnDisable() override { ToggleSubsToAttributes(false); }

    /// With the modifier's value, which is 0 when the attribute is set up.
    virtual void OnChange(float a_value) = 0;

    EAttributes m_attributeOfInterest = EAttributes::NONE;

private:
    void ToggleSubsToAttributes(bool a_on) {
        if (m_attributes)
            m_attributes->e_onAttributeChange.Toggle(a_on, this, &AttributeFeedback::OnAttributeChangeEvent);
    }

    void OnAttributeChangeEvent(const Attribute& a_attrib, const AttributeModifier& a_mf) {
        if (a_attrib.id == m_attributeOfInterest) OnChange(a_mf.value);
    }

    Ref<AttributeSet> m_attributes;

    AUTHORED_FIELDS(AttributeFeedback, Component, m_attributeOfInterest)
};

} // namespace Qelvar
