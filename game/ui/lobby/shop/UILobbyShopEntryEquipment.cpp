/*
 * Draws a shop offer and hands a tap on it to the callback that came with it. Refresh stores the
 * offer before anything else, because IsForAd and the price are read from the stored copy.
 */
#include "game/ui/lobby/shop/UILobbyShopEntryEquipment.h"

#include "framework/core/Lists.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/statics/Presentation.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/widgets/ItemName.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyShopEntryEquipment)

void UILobbyShopEntryEquipment::Refresh(const Corvel::ItemWithPrice& a_pricedItem, Callback a_clickCallback) {
    m_item = a_pricedItem;
    m_clickCallback = std::move(a_clickCallback);
    const Item& item = m_item.item;

    m_equipmentEntry->BeginPlay(item, false, {});
    m_title->SetText(ItemName(item));
    if (m_item.price) QelvarStatics::SetItemText(m_costText.Get(), *m_item.price);
    // Appends to the text that SetItemText has just written, so the order of these two lines
    // matters.
    if (IsForAd()) m_costText->SetText(m_costText->Text() + Locale::GetText(Constants::SID::GET));
    m_bg->SetColor(ExtensionMethods::GetSafe(m_bgColors, IsForAd() ? 1 : 0));

    if (const EquipmentDataPtr data = EquipmentDataStatics::AsData(item))
        m_attributes->Refresh(data->currentAttributes, false);
    // The effect belongs to body equipment alone, so for other types its object is switched off.
    if (item.type == Constants::Item::TYPE_EQUIP_BODY)
        m_bodyEffect->ShowForBody(item.id);
    else
        m_bodyEffect->GetObject().SetActive(false);
}

void UILobbyShopEntryEquipment::OnButtonClick() {
    if (m_clickCallback) m_clickCallback(*this);
}

} // namespace Qelvar
