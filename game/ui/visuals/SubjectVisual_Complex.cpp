/*
 * Keeps the weapon holder in a unit's hand and the animator's weapon number in step. Enabling,
 * subscribing to the gun, a change of gun and a refresh in the lobby all lead to
 * SetProperToolInHand, which switches both together. Updates also pass the animator the angle
 * between aim and movement.
 */
#include "game/ui/visuals/SubjectVisual_Complex.h"

#include "game/combat/guns/Gun.h"
#include "game/combat/movement/Move.h"
#include "game/flow/modes/GameMode.h"
#include "game/ui/visuals/AnimatorKeys.h"
#include "platform/animation/Animator.h"
#include "platform/render/ModelView.h"

namespace Qelvar {

REGISTER_COMPONENT(SubjectVisual_Complex)

void SubjectVisual_Complex::OnEnable() {
    if (!m_gun) return;
    TakeUpCurrentGun();
    RefreshSpeedAnimationMultiplier();
}

void SubjectVisual_Complex::ToggleGunRelatedComponents(Subject* a_subj, bool a_on) {
    SubjectVisual_Equipment::ToggleGunRelatedComponents(a_subj, a_on);
    if (!m_gun) return;
    m_gun->e_onSetCurrentGun.Toggle(a_on, this, &SubjectVisual_Complex::OnSetCurrentGunEvent);
    // A gun held before the subscription is taken up here, without waiting for an event.
    if (a_on) TakeUpCurrentGun();
}

// Callers check m_gun first. With no current gun, the hand stays as it was.
void SubjectVisual_Complex::TakeUpCurrentGun() {
    if (m_gun->HasGun()) SetProperToolInHand(m_gun->Type());
}

void SubjectVisual_Complex::OnEquipmentVisualRefresh(EquipmentData::EType a_type, Object* a_newObj) {
    SubjectVisual_Equipment::OnEquipmentVisualRefresh(a_type, a_newObj);
    // In the lobby, the weapon refreshed last ends up in hand.
    if (GameMode::Initialized() && GameMode::Is(GameMode::EType::LOBBY)) SetProperToolInHand(a_type);
}

void SubjectVisual_Complex::SetProperToolInHand(EquipmentData::EType a_type) {
    if (a_type != EquipmentData::EType::GUN_RANGE && a_type != EquipmentData::EType::GUN_MELEE) return;
    // GUN_RANGE gives 1: m_tools[1] is shown, m_tools[0] is hidden and GunType becomes 1.
    // GUN_MELEE gives 0 and the reverse.
    const int inHand = a_type == EquipmentData::EType::GUN_RANGE ? 1 : 0;
    for (int i = 0; i < std::ssize(m_tools); ++i)
        if (m_tools[i]) m_tools[i]->SetActive(i == inHand);
    if (m_animator) m_animator->SetInt(AnimatorKeys::GunType, inHand);
}

void SubjectVisual_Complex::OnUpdateRoutine(float a_deltaTime) {
    SubjectVisual_Equipment::OnUpdateRoutine(a_deltaTime);
    if (m_move && m_animator)
        m_animator->SetFloat(AnimatorKeys::MoveAimAngle, SignedAngle(m_aimDirection, m_move->Direction));
}

} // namespace Qelvar
