/*
 * Movement events only choose m_aimValue; OnUpdate then moves the lens towards it a little each
 * frame.
 */
#include "game/combat/camera/CameraFOVPlayerMovement.h"

#include "game/combat/movement/PlayerMove.h"
#include "platform/camera/VirtualCamera.h"

namespace Qelvar {

REGISTER_COMPONENT(CameraFOVPlayerMovement)

void CameraFOVPlayerMovement::BeginPlay(Ref<VirtualCamera> a_camera, Ref<PlayerMove> a_move) {
    m_camera = a_camera;
    m_moveComp = a_move;
    // Starts from the standing value, until the first event says otherwise.
    OnMoveFlagChange(false);
    ToggleSubsToMove(true);
    SetEnabled(m_camera && m_moveComp);
}

void CameraFOVPlayerMovement::SetValues(float a_idle, float a_move) {
    m_idleMoveValues = {a_idle, a_move};
    OnMoveFlagChange(m_moveComp && m_moveComp->IsMoving());
}

void CameraFOVPlayerMovement::OnUpdate(float a_deltaTime) {
    if (!m_camera) return;
    Lens lens = m_camera->GetLens();
    // A reference into the local copy of the lens, so the change takes effect only through SetLens
    // below.
    float& value = lens.orthographic ? lens.orthographicSize : lens.fieldOfView;
    // A steady rate: from 60 to 50 at a speed of 5 takes two seconds.
    value = MoveTowards(value, m_aimValue, m_interpolationSpeed * a_deltaTime);
    m_camera->SetLens(lens);
}

void CameraFOVPlayerMovement::ToggleSubsToMove(bool a_on) {
    if (m_moveComp) m_moveComp->e_onMoveFlagChange.Toggle(a_on, this, &CameraFOVPlayerMovement::OnMoveFlagChange);
}

} // namespace Qelvar
