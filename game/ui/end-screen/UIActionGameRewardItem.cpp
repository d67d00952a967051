/*
 * Fills one reward entry: the item's type and id as text, one colour for its state across the
 * listed images, and an icon if it is equipment.
 */
#include "game/ui/end-screen/UIActionGameRewardItem.h"

#include "framework/core/Lists.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/flow/statics/Presentation.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionGameRewardItem)

void UIActionGameRewardItem::Refresh(const Item& a_item, EState a_state) const {
    m_tempName->SetText(a_item.TypeIDPair());
    RefreshState(a_state);
    RefreshIcon(a_item);
}

void UIActionGameRewardItem::RefreshState(EState a_state) const {
    // The state's number is the index, so the authored colours must follow the order of the enum.
    const Color color = ExtensionMethods::GetSafe(m_stateColors, static_cast<int>(a_state));
    for (const Ref<Image>& image : m_colorMe) image->SetColor(color);
}

void UIActionGameRewardItem::RefreshIcon(const Item& a_item) const {
    // Other kinds of item leave the image as it is.
    if (QelvarStatics::IsEquipment(a_item))
        QelvarStatics::LoadEquipmentIcon(m_icon.Get(), EquipmentDataStatics::AsData(a_item).get());
}

} // namespace Qelvar
