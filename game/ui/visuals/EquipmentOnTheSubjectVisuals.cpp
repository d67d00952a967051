/*
 * Passes equipment on to the socket for its type, first for all that the store holds and then at
 * each change. The sockets load and show the items themselves, so a refresh here is only a
 * request.
 */
#include "game/ui/visuals/EquipmentOnTheSubjectVisuals.h"

#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/ui/visuals/EquipmentSocketVisual.h"
#include "game/ui/visuals/SubjectVisual_Base.h"

namespace Qelvar {

REGISTER_COMPONENT(EquipmentOnTheSubjectVisuals)

using EType = EquipmentData::EType;

void EquipmentOnTheSubjectVisuals::BeginPlay(EquipmentStore* a_store) {
    m_equipment = a_store;
    // The method goes on without a store, so that the sockets are still tied to the visual and
    // RefreshVisual can be used directly. The calls at the end check for null themselves.
    if (!m_equipment) {
        Log::Error("Unable to find EquipmentStore component in parent!");
        SetEnabled(false);
    }
    // Comes before the first refresh, because a socket reports what it shows only to a visual it
    // has been given.
    for (const Ref<EquipmentSocketVisual>& socket : {m_gunRange, m_gunMelee, m_body})
        if (socket) socket->BeginPlay(GetComponent<SubjectVisual_Base>());
    ToggleSubsToEquipment(true);
    RefreshAllEquippedVisuals();
}

void EquipmentOnTheSubjectVisuals::ToggleSubsToEquipment(bool a_on) {
    if (m_equipment)
        m_equipment->e_onEquipmentChange.Toggle(a_on, this, &EquipmentOnTheSubjectVisuals::OnEquipmentChange);
}

void EquipmentOnTheSubjectVisuals::RefreshAllEquippedVisuals() {
    if (!m_equipment) return;
    for (const EType type : {EType::BODY, EType::GUN_RANGE, EType::GUN_MELEE})
        RefreshVisual(type, m_equipment->GetEquippedItem(type).get());
}

void EquipmentOnTheSubjectVisuals::RefreshVisual(EType a_type, const Item* a_item) {
    if (EquipmentSocketVisual* socket = SocketFor(a_type); socket && a_item) socket->Refresh(a_type, a_item->id);
}

void EquipmentOnTheSubjectVisuals::OnEquipmentChange(const Item& a_newItem) {
    const EType type = EquipmentDataStatics::EquipmentType(a_newItem);
    // An item that is no equipment ends here, without raising e_onEquipped.
    if (type == EType::NONE) return;
    RefreshVisual(type, &a_newItem);
    // Raised once the refresh has been requested, which can be before the new model has loaded.
    e_onEquipped.Raise(a_newItem);
}

EquipmentSocketVisual* EquipmentOnTheSubjectVisuals::SocketFor(EType a_type) const {
    switch (a_type) {
    case EType::BODY: return m_body.Get();
    case EType::GUN_RANGE: return m_gunRange.Get();
    case EType::GUN_MELEE: return m_gunMelee.Get();
    default: return nullptr;
    }
}

} // namespace Qelvar
