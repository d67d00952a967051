/*
 * Runs the popup about one piece of equipment. Toggle stores the record and draws from it before
 * the popup is shown. The record holds copies of items, so ItemOfInterest and EquipDifference look
 * up the player's current version each time. Upgrade and equip clicks go out through the callbacks
 * in the record; an upgrade redraws the popup, while equipping closes it.
 */
#include "game/ui/lobby/unit/UIEquipmentInfo.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/statics/AttributeReads.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/lobby/unit/UIEquipmentButtons.h"
#include "game/ui/widgets/ItemName.h"
#include "game/ui/widgets/Punch.h"
#include "game/ui/widgets/UIAttributeList.h"
#include "game/ui/widgets/UIEquipmentBodySpecialEffect.h"
#include "game/ui/widgets/UIEquipmentEntry.h"

namespace Qelvar {

REGISTER_COMPONENT(UIEquipmentInfo)

namespace {

/// With the amount and the level that it has in the player's store now.
Item AsOwned(const Item& a_item) {
    const ItemPtr owned = GameInstance::GetItem(a_item.type, a_item.id);
    // The copy is used as it is when the player's store has no such entry.
    return owned ? *owned : a_item;
}

} // namespace

void UIEquipmentInfo::OnCreate() {
    for (Button* button : Live(m_closeButtons)) button->e_onClick.Add(this, &UIEquipmentInfo::Close);
    m_upgradeButton->e_onUpgradeClick.Add(this, &UIEquipmentInfo::OnUpgradeClick);
    m_equipButton->e_onEquipClick.Add(this, &UIEquipmentInfo::OnEquipClick);
}

void UIEquipmentInfo::Toggle(bool a_on, const EquipmentInfoData& a_data) {
    // Refresh reads m_data, so this comes first. Close passes an empty record, which also lets go
    // of the callbacks.
    m_data = a_data;
    const bool open = a_on && (m_data.item || m_data.equippedItem);
    if (open) Refresh();
    GetObject().SetActive(open);
}

// Needs at least one of the two items in m_data, since the second is dereferenced without a test.
// The spare piece wins when both are set.
Item UIEquipmentInfo::ItemOfInterest() const {
    return AsOwned(m_data.item ? *m_data.item : *m_data.equippedItem);
}

void UIEquipmentInfo::Refresh() {
    const Item item = ItemOfInterest();
    const bool worn = !m_data.item;
    const bool isBody = item.type == Constants::Item::TYPE_EQUIP_BODY;

    m_title->SetText(ItemName(item));
    m_entry->BeginPlay(item, worn, {});
    RefreshAttributes();

    m_equipButton->GetObject().SetActive(!worn);
    m_equippedText->GetObject().SetActive(isBody && worn);
    m_currentAttributes->GetObject().SetActive(!isBody);
    m_upgradeButton->GetObject().SetActive(!isBody);
    // Bodies show their special effect where guns have current attributes and an upgrade button.
    if (isBody) {
        m_bodyEffect->ShowForBody(item.id);
    } else {
        m_bodyEffect->GetObject().SetActive(false);
        m_upgradeButton->SetItem(item);
    }
}

void UIEquipmentInfo::RefreshAttributes() {
    const Item item = ItemOfInterest();
    const EquipmentDataPtr data = EquipmentDataStatics::AsData(item);
    if (!data) return;

    m_currentAttributes->Refresh(
        QelvarStatics::GetAttributesOfInterest(data->currentAttributes, m_attributesOfInterest), false);
    m_upgradeEquipmentBonus->Refresh(QelvarConfigs::I()->equipmentUpgrade->GetBonusAttributes(data->type, 1), true);
    m_attributeEquipDifference->Refresh(EquipDifference(), true);
    // The stored level counts from 0, so a max of 4 is shown as level 5.
    m_level->SetText(fmt::format("{} {}", Locale::GetText(Constants::SID::LEVEL), std::int64_t{item.max} + 1));
    Punch();
}

std::vector<Attribute> UIEquipmentInfo::EquipDifference() const {
    // There is nothing to compare when the worn piece itself is shown or no piece of that type is
    // worn.
    if (!m_data.item || !m_data.equippedItem) return {};
    const EquipmentDataPtr worn = EquipmentDataStatics::AsData(AsOwned(*m_data.equippedItem));
    const EquipmentDataPtr spare = EquipmentDataStatics::AsData(AsOwned(*m_data.item));
    return EquipmentDataStatics::GetAttributesDifference(worn.get(), spare.get(), m_attributesOfInterest);
}

void UIEquipmentInfo::Punch() {
    // The exchange sets the flag and returns its old value, so a call during a running punch stops
    // here. The end of the entry's punch clears the flag.
    if (std::exchange(m_punchScalePlaying, true)) return;
    PunchView(*m_upgradeEquipmentBonus);
    if (m_data.item && m_data.equippedItem) PunchView(*m_attributeEquipDifference);
    PunchView(*m_entry).OnComplete([this] { m_punchScalePlaying = false; });
}

void UIEquipmentInfo::OnUpgradeClick(bool a_free) {
    // While the popup is closed m_data may be empty, and ItemOfInterest would then have no item to
    // read.
    if (!IsActiveAndEnabled()) return;
    if (m_data.onUpgradeCallback) m_data.onUpgradeCallback(ItemOfInterest(), a_free);
    RefreshAttributes();
    // The price is not redrawn here, because the upgrade button does so itself after raising its
    // event.
    m_entry->Refresh(ItemOfInterest());
}

void UIEquipmentInfo::OnEquipClick() {
    if (m_data.onEquipCallback) m_data.onEquipCallback(ItemOfInterest());
    Close();
}

} // namespace Qelvar
