#pragma once

#include "framework/items/Item.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// Shows the price of an item's next level, and offers an advertisement to a player who cannot pay it.
class UIEquipmentUpgradeButton final : public UIButtonClick {
public:
    /// True asks for a free upgrade, false for a paid one.
    Event<bool> e_onUpgradeClick;

    void SetItem(const Item& a_item);

private:
    void OnButtonClick() override;
    void OnAdResult(bool a_watched);
    Item Cost() const;
    void RefreshCost() const;

    Ref<Image> m_bgImage;
    /// Affordable, not affordable.
    std::vector<Color> m_colors;
    Ref<Label> m_cost;
    Ref<Object> m_adObject;
    Item m_item;

    AUTHORED_FIELDS(UIEquipmentUpgradeButton, UIButtonClick, m_bgImage, m_colors, m_cost, m_adObject)
};

/// Asks for the item on show to be put on.
class UIEquipmentEquipButton final : public UIButtonClick {
public:
    Event<> e_onEquipClick;

private:
    void OnButtonClick() override { e_onEquipClick.Raise(); }

    AUTHORED_FIELDS(UIEquipmentEquipButton, UIButtonClick)
};

} // namespace Qelvar
