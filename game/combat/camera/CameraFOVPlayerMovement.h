#pragma once

#include "game/Game.h"

namespace Platform {
class VirtualCamera;
} // namespace Platform

namespace Qelvar {

class PlayerMove;

/// Eases a camera's lens between one value while the leader stands and another while it moves.
class CameraFOVPlayerMovement final : public Component {
public:
    void BeginPlay(Ref<VirtualCamera> a_camera, Ref<PlayerMove> a_move);
    void EndPlay() { ToggleSubsToMove(false); }
    void SetValues(float a_idle, float a_move);

private:
    void OnUpdate(float a_deltaTime) override;
    void ToggleSubsToMove(bool a_on);
    void OnMoveFlagChange(bool a_moving) { m_aimValue = a_moving ? m_idleMoveValues.y : m_idleMoveValues.x; }

    /// The field of view, or the size of an orthographic lens.
    Vec2 m_idleMoveValues{0};
    /// Of that value, a second.
    float m_interpolationSpeed = 1;
    Ref<VirtualCamera> m_camera;
    Ref<PlayerMove> m_moveComp;
    float m_aimValue = 0;

    AUTHORED_FIELDS(CameraFOVPlayerMovement, Component, m_idleMoveValues, m_interpolationSpeed)
};

} // namespace Qelvar
