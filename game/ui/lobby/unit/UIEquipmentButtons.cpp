/*
 * Prices the next upgrade of an item and handles the click on it. SetItem and each finished click
 * lead to RefreshCost, which sets the price text, the advertisement sign and the background. A
 * click raises e_onUpgradeClick at once if the player can pay, and otherwise asks for a rewarded
 * advertisement that reports to OnAdResult.
 */
#include "game/ui/lobby/unit/UIEquipmentButtons.h"

#include "framework/core/Lists.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/statics/Presentation.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

REGISTER_COMPONENT(UIEquipmentUpgradeButton)
REGISTER_COMPONENT(UIEquipmentEquipButton)

void UIEquipmentUpgradeButton::SetItem(const Item& a_item) {
    m_item = a_item;
    RefreshCost();
}

Item UIEquipmentUpgradeButton::Cost() const {
    constexpr int unpayable = 9999999;
    const ItemPtr owned = GameInstance::GetItem(m_item.type, m_item.id);
    const EquipmentDataPtr data = owned ? EquipmentDataStatics::AsData(*owned) : nullptr;
    if (!data) return {Constants::Item::TYPE_CURRENCY, Constants::Item::ID_SOFT, unpayable};
    // The level comes from the owned item, not from m_item, so RefreshCost after an upgrade finds
    // the next price without another SetItem.
    return QelvarConfigs::I()->equipmentUpgrade->GetUpgradeCost(data->type, owned->max);
}

void UIEquipmentUpgradeButton::RefreshCost() const {
    const Item cost = Cost();
    const bool affordable = GameInstance::HasItem(cost);
    QelvarStatics::SetItemText(m_cost.Get(), cost);
    m_adObject->SetActive(!affordable);
    m_bgImage->SetColor(ExtensionMethods::GetSafe(m_colors, affordable ? 0 : 1));
}

void UIEquipmentUpgradeButton::OnButtonClick() {
    if (GameInstance::HasItem(Cost())) {
        e_onUpgradeClick.Raise(false);
        return RefreshCost();
    }
    const auto onResult = [this](bool a_watched) { OnAdResult(a_watched); };
    // The button is disabled only if the call returns true, since OnAdResult is what enables it
    // again.
    if (GameInstance::ShowADRewardPlease(this, onResult, Constants::ADPlacement::LOBBY_SQUAD_EQUIPMENT_UPGRADE))
        MyButton->SetEnabled(false);
}

void UIEquipmentUpgradeButton::OnAdResult(bool a_watched) {
    MyButton->SetEnabled(true);
    e_onUpgradeClick.Raise(a_watched);
    RefreshCost();
}

} // namespace Qelvar
