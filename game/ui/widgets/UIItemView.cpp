/*
 * Chooses between picture and text for an item by its kind, and shows just the one that applies.
 */
#include "game/ui/widgets/UIItemView.h"

#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/flow/statics/Presentation.h"

namespace Qelvar {

REGISTER_COMPONENT(UIItemView)

void UIItemView::Refresh(const Item& a_item) {
    using namespace QelvarStatics;
    if (IsEquipment(a_item))
        LoadEquipmentIcon(m_icon.Get(), EquipmentDataStatics::AsData(a_item).get());
    else if (IsBadge(a_item))
        LoadBadgeIcon(m_icon.Get(), a_item.id);
    else
        SetItemText(m_text.Get(), a_item);

    // Both parts are switched on every refresh, so a view reused for another kind of item does not
    // keep the old picture or text visible. Either part may be unset here.
    const bool pictured = IsEquipment(a_item) || IsBadge(a_item);
    if (m_icon) m_icon->GetObject().SetActive(pictured);
    if (m_text) m_text->GetObject().SetActive(!pictured);
}

} // namespace Qelvar
