/*
 * Draws a set of offers, shows them as entries and keeps track of those that are left.
 * RefreshContent draws only while the list is empty, so reopening the shop keeps the remaining
 * offers, and new ones come at the first opening after the last was taken. A tap travels from the
 * entry through the callback stored here to the owner, which calls RemoveItem when the offer is to
 * go.
 */
#include "game/ui/lobby/shop/UILobbyShopEquipment.h"

#include "framework/core/CustomDestroy.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/ShopConfig.h"
#include "game/ui/widgets/Punch.h"
#include "platform/core/Random.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyShopEquipment)

namespace {

/// A coin toss for each category decides between coins and an advertisement. Those for coins come first.
std::vector<ItemWithPrice> DrawOffers() {
    ShopConfig::Amounts forCoins{};
    ShopConfig::Amounts forAds{};
    // Puts each category into exactly one of the two arrays: for three categories and tosses of
    // 0.8, 0.3 and 0.6, forCoins becomes 1, 0, 1 and forAds 0, 1, 0.
    for (std::size_t category = 0; category < forCoins.size(); ++category)
        (Random::Value() > 0.5F ? forCoins : forAds)[category] = 1;

    const ShopConfig& shop = *QelvarConfigs::I()->shop;
    std::vector<ItemWithPrice> offers = shop.GenerateNewShopEquipmentWithCost(forCoins, false);
    std::ranges::move(shop.GenerateNewShopEquipmentWithCost(forAds, true), std::back_inserter(offers));
    return offers;
}

} // namespace

void UILobbyShopEquipment::RefreshContent(UILobbyShopEntryEquipment::Callback a_clickCallback) {
    m_clickCallback = std::move(a_clickCallback);
    if (m_entries.empty())
        for (const ItemWithPrice& offer : DrawOffers()) AddEntry(offer);
    m_soldOut->SetActive(m_entries.empty());

    constexpr float staggerSeconds = 0.05F;
    // Starts the entries one after another: the third waits 2 * 0.05 = 0.1 seconds.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        PunchView(*m_entries[i]).Delay(static_cast<float>(i) * staggerSeconds);
}

void UILobbyShopEquipment::AddEntry(const ItemWithPrice& a_offer) {
    const Object* object = m_entryPrefab->Instantiate({.parent = m_entriesParent});
    auto* entry = object ? object->GetComponent<UILobbyShopEntryEquipment>() : nullptr;
    if (!entry) return;
    // Goes through the member rather than a copy, so entries kept from an earlier opening use the
    // latest callback.
    entry->Refresh(a_offer, [this](UILobbyShopEntryEquipment& a_tapped) { m_clickCallback(a_tapped); });
    entry->GetObject().SetName(entry->IsForAd() ? "AdOffer" : "CoinOffer");
    m_entries.emplace_back(entry);
}

void UILobbyShopEquipment::RemoveItem(UILobbyShopEntryEquipment& a_entry) {
    // An entry that is not in the list is left alone, so it is destroyed here only when it was
    // also removed.
    if (std::erase(m_entries, Ref(&a_entry)) > 0) ExtensionMethods::CustomDestroy(&a_entry.GetObject());
    m_soldOut->SetActive(m_entries.empty());
}

} // namespace Qelvar
