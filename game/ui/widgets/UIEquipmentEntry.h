#pragma once

#include "framework/items/Item.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/ui/DropShadow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <functional>

namespace Qelvar {

/// The tile of a piece of equipment: its picture, its amount and a mark while it can be upgraded.
class UIEquipmentEntry final : public UIButtonClick {
public:
    using Callback = std::function<void(const Item&)>;

    /// Without a callback it cannot be tapped.
    void BeginPlay(const Item& a_item, bool a_equipped, Callback a_callback);
    /// For another amount or level of the same piece.
    void Refresh(const Item& a_item);
    void RefreshCanUpgradeIndication() const;

    const Item& Data() const { return m_data; }

private:
    void OnButtonClick() override;

    Ref<Image> m_bg;
    Ref<Image> m_icon;
    Ref<Label> m_amount;
    /// Worn, in the inventory.
    std::vector<Color> m_bgColors;
    Ref<DropShadow> m_shadowComp;
    float m_shadowOffset = 10;
    Ref<Object> m_upgradeAvailableIndication;
    Item m_data;
    Callback m_callback;

    AUTHORED_FIELDS(UIEquipmentEntry, UIButtonClick, m_bg, m_icon, m_amount, m_bgColors, m_shadowComp, m_shadowOffset,
                    m_upgradeAvailableIndication)
};

} // namespace Qelvar
