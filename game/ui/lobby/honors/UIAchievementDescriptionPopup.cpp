/*
 * Fills the hint popup with the localized description of one achievement and places it at that
 * entry, or hides it when switched off or given no entry.
 */
#include "game/ui/lobby/honors/UIAchievementDescriptionPopup.h"

#include "framework/locale/Locale.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/lobby/honors/UIAchievementEntry.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAchievementDescriptionPopup)

void UIAchievementDescriptionPopup::Toggle(bool a_on, const UIAchievementEntry* a_entry) {
    if (!a_on || !a_entry) return Hide();
    m_description->SetText(
        Locale::GetText(fmt::format("{}{}", Constants::SID::ACHIEVEMENT_DESC_PREFIX, a_entry->ID())));
    ShowAt(a_entry->GetTransform());
}

} // namespace Qelvar
