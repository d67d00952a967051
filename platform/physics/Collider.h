#pragma once

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace Platform {

/// An outline on the ground, in play while it is enabled and active. It follows its object's place, turn and scale;
/// height counts for nothing. The object's layer decides what it meets and whether it is solid (`PhysicsSettings`).
///
/// When two colliders begin to overlap, the components of both objects get `OnTriggerEnter`, and later exactly one
/// `OnTriggerExit`: when they part, or by the end of the frame in which either leaves play.
class Collider : public Component {
public:
    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }

    /// The two never raise trigger callbacks with each other again, nor block each other.
    void Ignore(Collider& a_other);
    bool Ignores(const Collider& a_other) const;

protected:
    Vec2 WorldCenter() const {
        const Transform& transform = GetTransform();
        return m_offset == Vec2(0) ? transform.Position2D() : Vec2(transform.ToWorld({m_offset, 0}));
    }

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;

    Vec2 m_offset{0};
    std::vector<Ref<const Collider>> m_ignored;
    std::size_t m_indexOnLayer = 0;

    AUTHORED_FIELDS(Collider, Component, m_offset)
};

/// A circle. Its radius grows with the larger of the object's X and Y scales.
class CircleCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float a_radius) { m_radius = a_radius; }
    Shape WorldShape() const override;

private:
    float m_radius = 0.5F;

    AUTHORED_FIELDS(CircleCollider, Collider, m_radius)
};

/// A rectangle that turns with its object about Z.
class BoxCollider final : public Collider {
public:
    Shape WorldShape() const override;

private:
    Vec2 m_size{1};

    AUTHORED_FIELDS(BoxCollider, Collider, m_size)
};

} // namespace Platform
