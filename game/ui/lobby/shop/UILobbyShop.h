#pragma once

#include "game/ui/lobby/shop/UILobbyShopEquipment.h"

namespace Qelvar {

/// The shop: takes the price of an offer, in coins or as an advertisement, and grants it once.
class UILobbyShop final : public Component {
public:
    void Toggle(bool a_on);

private:
    void OnCreate() override;
    void OnCloseClick();
    void OnEquipmentEntryClick(UILobbyShopEntryEquipment& a_entry);
    void OnAdResult(bool a_watched);
    void Claim(UILobbyShopEntryEquipment& a_entry);

    Ref<Button> m_closeButton;
    Ref<UILobbyShopEquipment> m_equipment;
    /// The offer whose advertisement has not answered yet. Nothing else is sold meanwhile.
    Ref<UILobbyShopEntryEquipment> m_awaitingAd;

    AUTHORED_FIELDS(UILobbyShop, Component, m_closeButton, m_equipment)
};

} // namespace Qelvar
