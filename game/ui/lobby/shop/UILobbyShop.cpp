/*
 * Sells the offers of the equipment list. A tap requests an advertisement and leaves the offer
 * waiting for the result, or takes the price from the player's items, or grants the offer at once
 * if it has no price. Each sale that succeeds ends in Claim, which adds the item, removes the
 * offer, presents the new item and saves.
 */
#include "game/ui/lobby/shop/UILobbyShop.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/general/UIGeneral.h"
#include "game/ui/lobby/UILobby.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyShop)

void UILobbyShop::OnCreate() {
    m_closeButton->e_onClick.Add(this, &UILobbyShop::OnCloseClick);
}

void UILobbyShop::Toggle(bool a_on) {
    if (a_on) m_equipment->RefreshContent(std::bind_front(&UILobbyShop::OnEquipmentEntryClick, this));
    GetObject().SetActive(a_on);
}

void UILobbyShop::OnCloseClick() {
    UILobby::ToggleUIPanel(UILobby::ELobbyPanels::SHOP, false);
}

void UILobbyShop::OnEquipmentEntryClick(UILobbyShopEntryEquipment& a_entry) {
    if (m_awaitingAd || a_entry.IsDestroyed()) return;

    const std::optional<Item>& price = a_entry.ItemWithPrice().price;
    if (a_entry.IsForAd()) {
        const auto onResult = [this](bool a_watched) { OnAdResult(a_watched); };
        if (GameInstance::ShowADRewardPlease(this, onResult, Constants::ADPlacement::LOBBY_SHOP_EQUIPMENT))
            m_awaitingAd = &a_entry;
    } else if (!price || GameInstance::RemoveItem(*price)) {
        Claim(a_entry);
    } else {
        UIGeneral::ShowPopup(Constants::SID::NOT_ENOUGH_RESOURCES, 1.2F);
    }
}

void UILobbyShop::OnAdResult(bool a_watched) {
    // Cleared whatever the result, so that an advertisement not watched to the end does not block
    // further sales.
    const auto entry = std::exchange(m_awaitingAd, nullptr);
    if (a_watched && entry) Claim(*entry);
}

void UILobbyShop::Claim(UILobbyShopEntryEquipment& a_entry) {
    // Copied out first, because RemoveItem below has the entry that holds the item destroyed.
    const auto item = std::make_shared<Item>(a_entry.ItemWithPrice().item);
    GameInstance::AddItem(*item);
    m_equipment->RemoveItem(a_entry);
    UILobby::ToggleNewItems(true, {item});
    GameInstance::Save();
}

} // namespace Qelvar
