#pragma once

#include "game/combat/movement/Move.h"

namespace Platform {
class NavAgent;
} // namespace Platform

namespace Qelvar {

/// Moves a unit through the navigation agent of its object.
class AISubjectMove : public Move {
public:
    float CurrentSpeed() const override;
    void SetCurrentSpeed(float a_speed) override;
    void Stop() override { ToggleCanMove(false); }

    /// A stop distance of 0 or less leaves the agent's own.
    void SetMoveAim(Vec3 a_aim, float a_stopDistance);
    void ToggleCanMove(bool a_on);

protected:
    virtual void UpdateRoutine();

private:
    void OnCreate() override;
    void OnUpdate(float /*a_deltaTime*/) override { UpdateRoutine(); }

    Ref<NavAgent> m_path;

    AUTHORED_FIELDS(AISubjectMove, Move)
};

/// Keeps walking to a place beside a moving target.
class AISubjectFollowTheTarget final : public AISubjectMove {
public:
    /// It stops a little within `a_distance`.
    void SetAim(Ref<Transform> a_aim, Vec3 a_offset, float a_distance);
    Vec3 FollowOffset() const { return m_offset; }

private:
    void UpdateRoutine() override;

    Ref<Transform> m_aim;
    Vec3 m_offset{0};
    float m_distance = 0;

    AUTHORED_FIELDS(AISubjectFollowTheTarget, AISubjectMove)
};

} // namespace Qelvar
