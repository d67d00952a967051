/*
 * Fills an equipment tile and hands its stored item to the callback when tapped. BeginPlay sets up
 * the parts that depend on the piece and its place, then calls Refresh for the amount and the
 * upgrade mark. Later changes to the same piece need only Refresh.
 */
#include "game/ui/widgets/UIEquipmentEntry.h"

#include "framework/core/Lists.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/modes/LobbyGameMode.h"
#include "game/flow/statics/Presentation.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

REGISTER_COMPONENT(UIEquipmentEntry)

void UIEquipmentEntry::BeginPlay(const Item& a_item, bool a_equipped, Callback a_callback) {
    m_callback = std::move(a_callback);
    if (MyButton) MyButton->SetEnabled(m_callback != nullptr);
    Refresh(a_item);
    QelvarStatics::LoadEquipmentIcon(m_icon.Get(), EquipmentDataStatics::AsData(a_item).get());

    // A worn piece looks pressed into its slot, a spare one stands out.
    m_shadowComp->SetOffset({m_shadowComp->Offset().x, a_equipped ? m_shadowOffset : -m_shadowOffset});
    m_bg->SetColor(ExtensionMethods::GetSafe(m_bgColors, a_equipped ? 0 : 1));
}

void UIEquipmentEntry::Refresh(const Item& a_item) {
    // Stored before the mark is refreshed, because the upgrade check reads m_data. Picture, shadow
    // and background are not touched here.
    m_data = a_item;
    m_amount->SetText(fmt::to_string(a_item.amount));
    RefreshCanUpgradeIndication();
}

void UIEquipmentEntry::RefreshCanUpgradeIndication() const {
    // Without a current lobby mode the first test fails, so CanUpgradeItem is not called and the
    // mark is off. Bodies do not get the mark either.
    m_upgradeAvailableIndication->SetActive(LobbyGameMode::Current() &&
                                            m_data.type != Constants::Item::TYPE_EQUIP_BODY &&
                                            LobbyGameMode::CanUpgradeItem(m_data));
}

void UIEquipmentEntry::OnButtonClick() {
    if (m_callback) m_callback(m_data);
}

} // namespace Qelvar
