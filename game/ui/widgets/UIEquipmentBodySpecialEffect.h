#pragma once

#include "game/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// Names and explains what a body does for the squad.
class UIEquipmentBodySpecialEffect final : public Component {
public:
    void Refresh(std::string_view a_effectId);
    /// Shows that body's effect, or hides itself when the body has none.
    void ShowForBody(std::string_view a_bodyId);

private:
    Ref<Image> m_icon;
    Ref<Label> m_title;
    Ref<Label> m_description;

    AUTHORED_FIELDS(UIEquipmentBodySpecialEffect, Component, m_icon, m_title, m_description)
};

} // namespace Qelvar
