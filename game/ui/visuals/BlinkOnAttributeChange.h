#pragma once

#include "framework/attributes/AttributeSet.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

class Blink;

/// Has the `Blink` of its object flash once when one of some attributes changes.
class BlinkOnAttributeChange final : public Component {
public:
    void BeginPlay(AttributeSet* a_attributes);
    void EndPlay() { ToggleSubsToAttributes(false); }

private:
    void OnStart() override;

    void ToggleSubsToAttributes(bool a_on);
    void OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& a_mf);

    std::vector<EAttributes> m_trackingAttribute;
    /// Also when the value has fallen to 0 or below.
    bool m_blinkOnZeroAttribute = false;
    Ref<AttributeSet> m_attributes;
    Ref<Blink> m_blink;

    AUTHORED_FIELDS(BlinkOnAttributeChange, Component, m_trackingAttribute, m_blinkOnZeroAttribute)
};

} // namespace Qelvar
