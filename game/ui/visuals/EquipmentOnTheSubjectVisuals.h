#pragma once

#include "framework/items/Item.h"
#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

class EquipmentSocketVisual;
class EquipmentStore;

/// Keeps the sockets of a figure showing the body and the weapons in an equipment store.
class EquipmentOnTheSubjectVisuals final : public Component {
public:
    /// After the store has changed, also for a type that has no socket.
    Event<const Item&> e_onEquipped;

    void BeginPlay(EquipmentStore* a_store);
    void EndPlay() { ToggleSubsToEquipment(false); }

    /// Needs no store. Nothing changes for null.
    void RefreshVisual(EquipmentData::EType a_type, const Item* a_item);
    void RefreshAllEquippedVisuals();

private:
    void ToggleSubsToEquipment(bool a_on);
    void OnEquipmentChange(const Item& a_newItem);
    EquipmentSocketVisual* SocketFor(EquipmentData::EType a_type) const;

    Ref<EquipmentSocketVisual> m_gunRange;
    Ref<EquipmentSocketVisual> m_gunMelee;
    Ref<EquipmentSocketVisual> m_body;
    Ref<EquipmentStore> m_equipment;

    AUTHORED_FIELDS(EquipmentOnTheSubjectVisuals, Component, m_gunRange, m_gunMelee, m_body)
};

} // namespace Qelvar
