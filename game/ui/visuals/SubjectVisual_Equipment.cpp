/*
 * Ties a unit's visual to the ranged gun it displays, so that muzzle lookups and shot effects go
 * to that gun's GunVisual. The link is made when a ranged gun's object is refreshed, and the base
 * behaviour serves as fallback while there is none.
 */
#include "game/ui/visuals/SubjectVisual_Equipment.h"

#include "game/flow/equipment/EquipmentStore.h"
#include "game/ui/visuals/EquipmentOnTheSubjectVisuals.h"
#include "game/ui/visuals/GunVisual.h"
#include "platform/animation/Animator.h"
#include "platform/render/ModelView.h"

namespace Qelvar {

REGISTER_COMPONENT(SubjectVisual_Equipment)

void SubjectVisual_Equipment::BeginPlay(Subject& a_subj) {
    m_equipmentVisuals = GetComponent<EquipmentOnTheSubjectVisuals>();
    if (m_equipmentVisuals) m_equipmentVisuals->BeginPlay(GetObject().GetComponentInParent<EquipmentStore>());
    SubjectVisual_Base::BeginPlay(a_subj);
}

Transform* SubjectVisual_Equipment::GetMuzzlePoint() {
    // The muzzle of the shown gun wins. Without a gun visual, or when it has no muzzle set, the
    // base class picks the point.
    return m_gunVisual && m_gunVisual->muzzle ? m_gunVisual->muzzle.Get() : SubjectVisual_Base::GetMuzzlePoint();
}

void SubjectVisual_Equipment::OnEquipmentVisualRefresh(EquipmentData::EType a_type, Object* a_newObj) {
    // Melee weapons and a null object leave the previous link alone. A new object without a
    // GunVisual clears it, which brings back the base muzzle points.
    if (a_type == EquipmentData::EType::GUN_RANGE && a_newObj) m_gunVisual = a_newObj->GetComponent<GunVisual>();
}

void SubjectVisual_Equipment::OnShotEvent(Gun& a_gun) {
    SubjectVisual_Base::OnShotEvent(a_gun);
    if (m_gunVisual) m_gunVisual->OnShot();
}

void SubjectVisual_Equipment::OnSomeEvent(Subject& /*a_subject*/, ESomeEvents a_eventId) {
    if (a_eventId == ESomeEvents::REVIVE) ShowDead(false);
}

} // namespace Qelvar
