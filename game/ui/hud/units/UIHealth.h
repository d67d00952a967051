#pragma once

#include "framework/attributes/Attribute.h"
#include "game/Game.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

class Subject;

/// A unit's health bar, shown only while the unit is hurt and alive.
class UIHealth final : public Component {
public:
    void BeginPlay() { ToggleSubsToAttributes(true); }
    void EndPlay() { ToggleSubsToAttributes(false); }

private:
    void OnCreate() override;
    void OnDestroy() override { EndPlay(); }

    void OnSubjectBeginPlay(Subject& /*a_subj*/) { BeginPlay(); }
    bool HasHealthAttribute() const;
    void ToggleSubsToAttributes(bool a_on);
    void OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& a_mf);

    /// Starts by itself, once its unit has.
    bool m_autoBeginPlay = false;
    Ref<Subject> m_subject;
    Ref<Slider> m_slider;
    Ref<Label> m_value;

    AUTHORED_FIELDS(UIHealth, Component, m_autoBeginPlay, m_subject, m_slider, m_value)
};

} // namespace Qelvar
