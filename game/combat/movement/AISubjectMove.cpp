/*
 * Drives a unit through its navigation agent: speed, destination and stop distance go in, and the
 * direction and the moving flag are read back on each update. The follower sets a fresh
 * destination before it runs the base routine, so the agent keeps up with a target that moves.
 */
#include "game/combat/movement/AISubjectMove.h"

#include "platform/navigation/NavAgent.h"

namespace Qelvar {

REGISTER_COMPONENT(AISubjectMove)
REGISTER_COMPONENT(AISubjectFollowTheTarget)

void AISubjectMove::OnCreate() {
    m_path = GetComponent<NavAgent>();
}

float AISubjectMove::CurrentSpeed() const {
    return m_path ? m_path->MaxSpeed() : 0;
}

void AISubjectMove::SetCurrentSpeed(float a_speed) {
    if (m_path) m_path->SetMaxSpeed(a_speed);
}

void AISubjectMove::SetMoveAim(Vec3 a_aim, float a_stopDistance) {
    NavAgent* agent = m_path.Get();
    if (!agent) return;
    if (a_stopDistance > 0) agent->SetEndReachedDistance(a_stopDistance);
    agent->SetDestination(a_aim);
}

void AISubjectMove::ToggleCanMove(bool a_on) {
    if (m_path) m_path->SetCanMove(a_on);
}

void AISubjectMove::UpdateRoutine() {
    const NavAgent* agent = m_path.Get();
    if (!agent || !agent->HasPath()) return;
    // The flag still holds the previous update's answer. A unit that stands keeps its last
    // direction.
    if (IsMoving()) Direction = Vec2(Normalized(agent->Destination() - GetTransform().Position()));
    SetIsMoving(!agent->ReachedDestination());
}

void AISubjectFollowTheTarget::SetAim(Ref<Transform> a_aim, Vec3 a_offset, float a_distance) {
    m_aim = a_aim;
    m_offset = a_offset;
    // A distance of 5 becomes 4.5, so the unit stops inside the distance and not right on its
    // edge.
    m_distance = a_distance * 0.9F;
}

void AISubjectFollowTheTarget::UpdateRoutine() {
    if (const Transform* aim = m_aim.Get()) SetMoveAim(aim->Position() + m_offset, m_distance);
    AISubjectMove::UpdateRoutine();
}

} // namespace Qelvar
