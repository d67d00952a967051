/*
 * Chooses between two virtual cameras by priority and runs the timed effects on them. A hint
 * points the second camera at its target, puts it foremost for m_hintOnObjectTime seconds and then
 * gives the view back. Changes of the lens are left to CameraFOVPlayerMovement, which BeginPlay
 * connects to the player's movement and EndPlay disconnects.
 */
#include "game/combat/camera/CameraController.h"

#include "framework/core/ScreenSpace.h"
#include "game/combat/camera/CameraFOVPlayerMovement.h"
#include "game/combat/movement/PlayerMove.h"
#include "game/combat/subjects/Subject.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"

namespace Qelvar {

REGISTER_COMPONENT(CameraController)

void CameraController::BeginPlay(Subject* a_subject) {
    if (!a_subject) return Log::Error("Player unit is null!!");
    m_camFOVmove = GetComponent<CameraFOVPlayerMovement>();
    if (m_camFOVmove) m_camFOVmove->BeginPlay(m_playerCam, a_subject->GetComponent<PlayerMove>());
}

void CameraController::EndPlay() {
    if (m_camFOVmove) m_camFOVmove->EndPlay();
}

void CameraController::TrackItPlease(Transform& a_target) {
    if (m_playerCam) m_playerCam->Track(&a_target);
}

void CameraController::HintOn(Transform* a_target) {
    if (a_target && m_hintCamera) StartTask(ShowHint(a_target));
}

Task<> CameraController::ShowHint(Ref<Transform> a_target) {
    // The target is set before the switch, so the hint camera does not come up on its previous
    // one.
    m_hintCamera->Track(a_target);
    ActivateCamera(false);
    co_await Seconds(m_hintOnObjectTime);
    ActivateCamera(true);
}

void CameraController::ActivateCamera(bool a_player) {
    constexpr int foremost = 100;
    if (m_playerCam) m_playerCam->SetPriority(a_player ? foremost : 0);
    if (m_hintCamera) m_hintCamera->SetPriority(a_player ? 0 : foremost);
}

void CameraController::ShakeRequest(Vec3 a_position, float a_duration) {
    if (m_camera && ExtensionMethods::IsOnScreen(*m_camera, a_position)) Shake(a_duration);
}

void CameraController::Shake(float a_duration) {
    // m_shakeComp is checked here because ShakeRoutine uses it unchecked.
    if (!m_shakeCoroutine && m_shakeComp) m_shakeCoroutine = StartRoutine(ShakeRoutine(a_duration));
}

Task<> CameraController::ShakeRoutine(float a_duration) {
    // A duration of 0 or less skips the wait and just leaves the noise off.
    if (a_duration > 0) {
        m_shakeComp->SetEnabled(true);
        co_await Seconds(a_duration);
    }
    m_shakeComp->SetEnabled(false);
}

} // namespace Qelvar
