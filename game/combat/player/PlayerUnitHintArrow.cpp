/*
 * Keeps an arrow on its subject and turns it toward a point of interest, from BeginPlay until
 * EndPlay, which the late update itself calls once a reference that it needs is empty.
 */
#include "game/combat/player/PlayerUnitHintArrow.h"

namespace Qelvar {

REGISTER_COMPONENT(PlayerUnitHintArrow)

void PlayerUnitHintArrow::BeginPlay(Ref<Transform> a_subject, Ref<Transform> a_pointOfInterest) {
    m_subject = a_subject;
    m_pointOfInterest = a_pointOfInterest;
    GetObject().SetActive(true);
}

void PlayerUnitHintArrow::EndPlay() {
    GetObject().SetActive(false);
    m_subject = m_pointOfInterest = nullptr;
}

void PlayerUnitHintArrow::OnLateUpdate(float /*a_deltaTime*/) {
    if (!m_subject || !m_pointOfInterest || !m_arrowParent) return EndPlay();
    GetTransform().SetPosition(m_subject->Position());
    const Vec3 way = m_pointOfInterest->Position() - m_subject->Position();
    m_arrowParent->SetUp(way);
    // The limit is a squared distance: at 2, the arrow hides within about 1.41 units.
    m_arrowParent->GetObject().SetActive(SqrLength(way) > m_disappearDistanceSqr);
}

} // namespace Qelvar
