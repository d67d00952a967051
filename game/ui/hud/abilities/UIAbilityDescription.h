#pragma once

#include "game/ui/hud/abilities/UIAbilityEntry.h"

namespace Corvel {
class UIShowHideElement;
} // namespace Corvel

namespace Qelvar {

/// An ability's icon, title and what it does.
class UIAbilityDescription final : public Component {
public:
    /// Null leaves it as it is.
    void Refresh(const AbilityData* a_data);
    void Toggle(bool a_on, const AbilityData* a_data);

private:
    void OnCreate() override;

    Ref<UIAbilityEntry> m_entry;
    Ref<Label> m_title;
    Ref<Label> m_description;
    Ref<UIShowHideElement> m_showHide;

    AUTHORED_FIELDS(UIAbilityDescription, Component, m_entry, m_title, m_description)
};

} // namespace Qelvar
