#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Moves its object by a velocity in each physics step, sliding the object's `CircleCollider` along whatever is solid.
/// A kinematic body is moved by its owner alone. Trigger callbacks need no body.
class RigidBody final : public Component {
public:
    bool IsKinematic() const { return m_kinematic; }
    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 a_velocity) { m_velocity = a_velocity; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float a_seconds);

    bool m_kinematic = false;
    Vec2 m_velocity{0};

    AUTHORED_FIELDS(RigidBody, Component, m_kinematic)
};

} // namespace Platform
