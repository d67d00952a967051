/*
 * Turns the player's input into one step per update. A ray as long as the step looks for an
 * obstacle, and when it hits, a second try goes along the surface that was hit. A free step sets
 * the velocity of a non-kinematic body, or else the position itself.
 */
#include "game/combat/movement/PlayerMove.h"

#include "game/flow/vocabulary/Constants.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace Qelvar {

REGISTER_COMPONENT(PlayerMove)

void PlayerMove::OnCreate() {
    m_moveMask = LayerMask::Of({Constants::Layers::Name::PLAYER_MOVE_OBSTACLE, Constants::Layers::Name::SUBJECTS});
    m_rigidBody = GetComponent<RigidBody>();
}

bool PlayerMove::IsDrivenByVelocity() const {
    return m_rigidBody && !m_rigidBody->IsKinematic();
}

void PlayerMove::ProcessMoveInput() {
    Direction = Vec2(0);
    if (SqrLength(MoveInput) < 1e-10F) {
        if (IsDrivenByVelocity()) m_rigidBody->SetVelocity(Vec2(0));
        return SetIsMoving(false);
    }
    const Vec2 position = GetTransform().Position2D();
    const float step = CurrentSpeed() * Time::Delta();
    Vec2 normal;
    if (MoveRoutine(position, MoveInput, step, normal)) return SetIsMoving(true);
    // The tangent is the normal turned by a quarter, and the sign picks the one on the input's
    // side. With normal (0, -1) and input (1, 1) the unit slides along (1, 0).
    const float side = SignedAngle(normal, MoveInput) >= 0 ? 1 : -1;
    SetIsMoving(MoveRoutine(position, Vec2(-normal.y, normal.x) * side, step, normal));
}

bool PlayerMove::MoveRoutine(Vec2 a_pos, Vec2 a_direction, float a_offset, Vec2& o_hitPoint) {
    const std::optional<RayHit> hit = Physics::Raycast(a_pos, a_direction, a_offset, m_moveMask);
    o_hitPoint = hit ? hit->normal : Vec2(0);
    if (!hit) Direction = a_direction;
    // A blocked body is set to zero velocity, or it would keep the speed of the last free step.
    if (IsDrivenByVelocity())
        m_rigidBody->SetVelocity(hit ? Vec2(0) : a_direction * CurrentSpeed());
    else if (!hit)
        GetTransform().SetPosition2D(a_pos + a_direction * a_offset);
    return !hit;
}

} // namespace Qelvar
