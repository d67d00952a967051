#pragma once

#include "framework/attributes/AttributeSet.h"
#include "game/Game.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

class Subject;

/// The health bar of the living boss. Its object must begin active, so that it starts and can listen for one.
class UIActionBossHP final : public Component {
public:
    void ActionGameModeOnBossSpawnEvent(Subject& a_subj);

private:
    void OnStart() override;
    void OnDestroy() override;

    void ToggleSubsToActionGameMode(bool a_on);
    void ToggleSubsToAttributes(bool a_on);
    void OnAttributeChangeEvent(const Attribute& a_attrib, const AttributeModifier& a_mf);

    Ref<Slider> m_slider;
    Ref<Label> m_percentText;
    Ref<AttributeSet> m_set;

    AUTHORED_FIELDS(UIActionBossHP, Component, m_slider, m_percentText)
};

} // namespace Qelvar
