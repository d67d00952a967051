#pragma once

#include "game/ui/lobby/shop/UILobbyShopEntryEquipment.h"

namespace Qelvar {

/// The shop's offers: a body, a melee gun and a ranged gun. They last for the visit, or until all are bought.
class UILobbyShopEquipment final : public Component {
public:
    /// Makes new offers when none is left.
    void RefreshContent(UILobbyShopEntryEquipment::Callback a_clickCallback);
    void RemoveItem(UILobbyShopEntryEquipment& a_entry);

private:
    void AddEntry(const ItemWithPrice& a_offer);

    Asset<Template> m_entryPrefab;
    Ref<Object> m_entriesParent;
    /// Shown while there is no offer.
    Ref<Object> m_soldOut;
    std::vector<Ref<UILobbyShopEntryEquipment>> m_entries;
    UILobbyShopEntryEquipment::Callback m_clickCallback;

    AUTHORED_FIELDS(UILobbyShopEquipment, Component, m_entryPrefab, m_entriesParent, m_soldOut)
};

} // namespace Qelvar
