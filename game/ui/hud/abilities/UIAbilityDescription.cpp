/*
 * Fills the icon, title and text from one ability's data, finding both texts by a prefix joined to
 * the ability's id, and shows or hides itself.
 */
#include "game/ui/hud/abilities/UIAbilityDescription.h"

#include "framework/locale/Locale.h"
#include "framework/ui-kit/UIShowHideElement.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/flow/vocabulary/TextIds.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAbilityDescription)

void UIAbilityDescription::OnCreate() {
    m_showHide = GetComponent<UIShowHideElement>();
}

void UIAbilityDescription::Refresh(const AbilityData* a_data) {
    if (!a_data) return;
    m_entry->Refresh(*a_data, UIAbilityEntry::EState::NONE);
    m_title->SetText(Locale::GetText(fmt::format("{}{}", Constants::SID::ABILITY_TITLE_PREFIX, a_data->id)));
    m_description->SetText(Locale::GetText(fmt::format("{}{}", Constants::SID::ABILITY_DESC_PREFIX, a_data->id)));
}

void UIAbilityDescription::Toggle(bool a_on, const AbilityData* a_data) {
    Refresh(a_data);
    // The show and hide element is optional. Without one on this object, the object itself is
    // switched on or off at once.
    if (!m_showHide)
        GetObject().SetActive(a_on);
    else if (a_on)
        m_showHide->Show(true);
    else
        m_showHide->Hide(true);
}

} // namespace Qelvar
