#pragma once

#include "game/combat/movement/Move.h"
#include "platform/physics/LayerMask.h"

namespace Platform {
class RigidBody;
} // namespace Platform

namespace Qelvar {

/// Moves the leader where the player steers, and along whatever is in the way.
class PlayerMove final : public Move {
public:
    /// Its length scales the speed.
    Vec2 MoveInput{0};

private:
    void OnCreate() override;
    void OnUpdate(float /*a_deltaTime*/) override { ProcessMoveInput(); }

    void ProcessMoveInput();
    /// False when something is in the way; `o_hitPoint` is then its surface's normal.
    bool MoveRoutine(Vec2 a_pos, Vec2 a_direction, float a_offset, Vec2& o_hitPoint);
    bool IsDrivenByVelocity() const;

    LayerMask m_moveMask;
    Ref<RigidBody> m_rigidBody;

    AUTHORED_FIELDS(PlayerMove, Move)
};

} // namespace Qelvar
