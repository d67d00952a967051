#pragma once

#include "game/Game.h"

namespace Platform {
class Camera;
class CameraNoise;
class VirtualCamera;
} // namespace Platform

namespace Qelvar {

class CameraFOVPlayerMovement;
class Subject;

/// The scene's camera: it follows the leader, looks at a hinted object for a moment, and shakes.
class CameraController final : public Component {
public:
    void BeginPlay(Subject* a_subject);
    void EndPlay();

    void TrackItPlease(Transform& a_target);
    void HintOn(Transform* a_target);
    /// The player's camera, or else the hint's.
    void ActivateCamera(bool a_player);

    /// Only for something on screen.
    void ShakeRequest(Vec3 a_position, float a_duration);
    /// Ignored while a shake runs.
    void Shake(float a_duration);

private:
    Task<> ShowHint(Ref<Transform> a_target);
    Task<> ShakeRoutine(float a_duration);

    Ref<Camera> m_camera;
    Ref<VirtualCamera> m_playerCam;
    Ref<VirtualCamera> m_hintCamera;
    float m_hintOnObjectTime = 2;
    Ref<CameraNoise> m_shakeComp;
    Ref<CameraFOVPlayerMovement> m_camFOVmove;
    TaskHandle m_shakeCoroutine;

    AUTHORED_FIELDS(CameraController, Component, m_camera, m_playerCam, m_hintCamera, m_hintOnObjectTime, m_shakeComp)
};

} // namespace Qelvar
