/*
 * Reuses one entry per badge id. A refresh hides the current entries, then fills and reactivates
 * those it is given. Each entry gets a callback that leads back here, where the tapped badge is
 * passed to the shared info popup.
 */
#include "game/ui/badges/UIBadgesList.h"

#include "framework/core/Lists.h"
#include "game/ui/badges/UIBadge.h"
#include "game/ui/badges/UIBadgeInfo.h"

namespace Qelvar {

REGISTER_COMPONENT(UIBadgesList)

void UIBadgesList::Refresh(const std::vector<Item>& a_items, const std::vector<std::optional<Item>>& a_progressItems) {
    // Hiding first keeps a badge that is absent from the new list from staying on screen.
    m_entries.HideAll();
    for (int i = 0; i < std::ssize(a_items); ++i) {
        UIBadge* entry = Get(a_items[i].id);
        if (!entry) return;
        entry->Refresh(a_items[i], ExtensionMethods::GetSafe(a_progressItems, i),
                       [this](const UIBadge& a_badge) { OnBadgeClick(a_badge); });
        entry->GetObject().SetActive(true);
    }
}

void UIBadgesList::HideInfo() const {
    m_info->Toggle(false);
}

UIBadge* UIBadgesList::Get(std::string_view a_id) {
    for (UIBadge* entry : m_entries.All())
        if (entry->ID() == a_id) return entry;
    return m_entries.Append(m_entryPrefab, *m_entriesParent);
}

void UIBadgesList::OnBadgeClick(const UIBadge& a_badge) const {
    m_info->Toggle(true, &a_badge);
}

} // namespace Qelvar
