/*
 * Moves its object, and the lens of a camera on it, to the foremost virtual camera whenever the
 * Presentation phase runs. Direct advances that camera, mixes in the view it is leaving while a
 * blend lasts, and remembers the result for the next switch.
 */
#include "platform/camera/CameraDirector.h"

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/tween/Easing.h"

namespace Platform {

REGISTER_COMPONENT(CameraDirector)

void CameraDirector::OnEnable() {
    Engine::Phase(EPhase::Presentation).Add(this, &CameraDirector::Direct);
}

void CameraDirector::OnDisable() {
    Engine::Phase(EPhase::Presentation).Remove(this, &CameraDirector::Direct);
}

void CameraDirector::Direct() {
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (!foremost) return;
    if (foremost != m_live.Get()) SwitchTo(*foremost);

    CameraView view = foremost->Advance(Time::Delta());
    m_blendElapsed += Time::Delta();
    // A blend time of 0 never gets past this test, so the division below is sound.
    if (m_blendFrom && m_blendElapsed < m_blendTime)
        view = CameraView::Blend(*m_blendFrom, view, Eased(EEase::IN_OUT_SINE, m_blendElapsed / m_blendTime));

    m_shown = view;
    GetTransform().SetPosition(view.position);
    GetTransform().SetRotation(view.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetLens(view.lens);
}

void CameraDirector::SwitchTo(VirtualCamera& a_camera) {
    m_live = &a_camera;
    // Empty before the first view, which therefore cuts straight in; during a blend it holds the
    // mixed view, so another switch starts without a jump.
    m_blendFrom = m_shown;
    m_blendElapsed = 0;
    // Only the live one keeps up with its targets.
    a_camera.CatchUp();
}

} // namespace Platform
