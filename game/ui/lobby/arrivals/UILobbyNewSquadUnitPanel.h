/*
 * Declares a panel whose opening is finished later by a routine, because the unit's visual may not
 * exist yet when the panel is switched on.
 */
#pragma once

#include "game/ui/widgets/UIAttributeList.h"
#include "game/ui/widgets/UIEquipmentBodySpecialEffect.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Button.h"

namespace Qelvar {

class Subject;

/// Presents the unit that has just joined the squad, once.
class UILobbyNewSquadUnitPanel final : public Component {
public:
    // The unit matters only for opening. Null, or a unit without a camera mount, opens the panel
    // but presents nothing.
    void Toggle(bool a_on, Subject* a_subj);

private:
    void OnCreate() override;
    Task<> PresentWhenVisible(Ref<Subject> a_subj);
    void OnOkClick();

    Ref<Button> m_okButton;
    Ref<Camera> m_renderToTextureCamera;
    Ref<UIEquipmentBodySpecialEffect> m_bodyEffect;
    std::vector<EAttributes> m_showAttributes;
    Ref<UIAttributeList> m_attributes;

    AUTHORED_FIELDS(UILobbyNewSquadUnitPanel, Component, m_okButton, m_renderToTextureCamera, m_bodyEffect,
                    m_showAttributes, m_attributes)
};

} // namespace Qelvar
