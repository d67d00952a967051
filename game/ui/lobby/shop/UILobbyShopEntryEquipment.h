/*
 * Holds a copy of one offer and tells how it is paid for. Refresh has to come before the accessors
 * are of use. The callback receives the entry itself, so its owner can read the item and price
 * from it and then remove it.
 */
#pragma once

#include "game/ui/widgets/UIAttributeList.h"
#include "game/ui/widgets/UIEquipmentBodySpecialEffect.h"
#include "game/ui/widgets/UIEquipmentEntry.h"

namespace Qelvar {

/// One offer of the shop: the piece, what it does and its price.
class UILobbyShopEntryEquipment final : public UIButtonClick {
public:
    using Callback = std::function<void(UILobbyShopEntryEquipment&)>;

    void Refresh(const Corvel::ItemWithPrice& a_pricedItem, Callback a_clickCallback);

    const Corvel::ItemWithPrice& ItemWithPrice() const { return m_item; }
    // An advertisement is expressed as a price with a special item id, so an offer without a price
    // does not count as one.
    bool IsForAd() const { return m_item.price && m_item.price->id == Constants::Item::ID_ADS_WATCH; }

private:
    void OnButtonClick() override;

    Ref<UIEquipmentEntry> m_equipmentEntry;
    Ref<Label> m_title;
    Ref<Label> m_costText;
    Ref<UIAttributeList> m_attributes;
    Ref<UIEquipmentBodySpecialEffect> m_bodyEffect;
    Ref<Image> m_bg;
    /// For coins, for an advertisement.
    std::vector<Color> m_bgColors;
    Corvel::ItemWithPrice m_item;
    Callback m_clickCallback;

    AUTHORED_FIELDS(UILobbyShopEntryEquipment, UIButtonClick, m_equipmentEntry, m_title, m_costText, m_attributes,
                    m_bodyEffect, m_bg, m_bgColors)
};

} // namespace Qelvar
