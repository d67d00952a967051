/*
 * Keeps colliders in the engine's physics world while they are enabled, and works out their flat
 * shapes from their transforms.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

REGISTER_COMPONENT(CircleCollider)
REGISTER_COMPONENT(BoxCollider)

void Collider::Ignore(Collider& a_other) {
    // Each of the two lists the other, so either can be asked, and a repeated call adds nothing.
    if (Ignores(a_other)) return;
    m_ignored.emplace_back(&a_other);
    a_other.m_ignored.emplace_back(this);
}

bool Collider::Ignores(const Collider& a_other) const {
    return std::ranges::find(m_ignored, Ref(&a_other)) != m_ignored.end();
}

void Collider::OnEnable() {
    EngineState<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    EngineState<PhysicsWorld>().Remove(*this);
}

Shape CircleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    // A circle stays round under uneven scale: a radius of 0.5 scaled by 2 and 3 becomes 1.5.
    return Shape::Circle(WorldCenter(), std::abs(m_radius) * std::max(scale.x, scale.y));
}

Shape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec2 axis = Normalized(Vec2(transform.Right()));
    const Vec2 size = glm::abs(m_size * Vec2(transform.WorldScale()));
    // A right axis that points straight up or down leaves no direction on the plane, so x stands
    // in.
    return Shape::Box(WorldCenter(), size, axis == Vec2(0) ? Vec2(1, 0) : axis);
}

} // namespace Platform
