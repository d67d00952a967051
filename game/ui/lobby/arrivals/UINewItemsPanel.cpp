/*
 * Lists gained items as views that pop in one after another, and remembers the currencies among
 * them. The OK button sends those flying to the coin counter, then closes the panel through the
 * lobby.
 */
#include "game/ui/lobby/arrivals/UINewItemsPanel.h"

#include "framework/audio/Audio.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/ui/lobby/UILobby.h"
#include "game/ui/widgets/Punch.h"

namespace Qelvar {

REGISTER_COMPONENT(UINewItemsPanel)

void UINewItemsPanel::OnCreate() {
    m_okButton->e_onClick.Add(this, &UINewItemsPanel::OnOkClick);
}

void UINewItemsPanel::Toggle(bool a_on, const std::vector<ItemPtr>& a_items) {
    // Emptied on opening and closing alike, so currencies from an earlier showing do not fly
    // again.
    m_currencyItems.clear();
    if (a_on) RefreshEntries(a_items);
    GetObject().SetActive(a_on);
}

void UINewItemsPanel::RefreshEntries(const std::vector<ItemPtr>& a_items) {
    constexpr float staggerSeconds = 0.1F;
    m_entries.HideAll();
    for (std::size_t i = 0; i < a_items.size(); ++i) {
        const ItemPtr& item = a_items[i];
        UIItemView* view = item ? m_entries.Show(i, m_viewPrefab, *m_entriesParent) : nullptr;
        if (!view) continue;
        if (QelvarStatics::IsCurrency(*item)) m_currencyItems.push_back(*item);
        view->Refresh(*item);
        // The third item waits 2 * 0.1 = 0.2 seconds. Skipped items still use up their turn.
        PunchView(*view).Delay(static_cast<float>(i) * staggerSeconds);
    }
}

void UINewItemsPanel::OnOkClick() {
    Audio::PlaySound(Constants::Sound::NEW_OBJECT);
    // Must come before the closing, which empties this list.
    for (const Item& currency : m_currencyItems) UILobby::ShowCurrencyVFX(currency);
    UILobby::ToggleNewItems(false, {});
    GameInstance::NewItemsForUIProcessing()->Clear();
}

} // namespace Qelvar
