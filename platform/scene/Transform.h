#pragma once

#include "platform/core/Math.h"
#include "platform/core/Tracked.h"

#include <cstdint>

namespace Platform {

class Object;

/// An object's position, rotation and scale. Plain names are in the world; local ones are relative to the parent.
class Transform final : public Tracked {
public:
    explicit Transform(Object& a_object) : m_object(&a_object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *m_object; }

    Vec3 LocalPosition() const { return m_local.position; }
    Quat LocalRotation() const { return m_local.rotation; }
    Vec3 LocalScale() const { return m_local.scale; }
    void SetLocalPosition(Vec3 a_position);
    void SetLocalRotation(Quat a_rotation);
    void SetLocalScale(Vec3 a_scale);

    Vec3 Position() const { return World().position; }
    /// The position on the ground.
    Vec2 Position2D() const { return Vec2(World().position); }
    Quat Rotation() const { return World().rotation; }
    /// The scales of the chain multiplied axis by axis: there is no skew.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 a_position);
    /// Keeps the height.
    void SetPosition2D(Vec2 a_position) { SetPosition({a_position, Position().z}); }
    void SetRotation(Quat a_rotation);

    /// The object's own X, Y and Z axes in the world.
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    /// Points the Y axis along a direction; zero changes nothing.
    void SetUp(Vec3 a_direction);

    Vec3 ToWorld(Vec3 a_localPoint) const;
    Vec3 ToLocal(Vec3 a_worldPoint) const;
    Mat4 Matrix() const;

    /// Differs from the last one read whenever the place in the world may have changed since.
    std::uint32_t Revision() const { return World(), m_revision; }

private:
    friend class Object;

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    const Pose& World() const {
        if (m_stale) Refresh();
        return m_world;
    }
    void Refresh() const;
    void Invalidate();
    void SetWorld(const Pose& a_pose);

    mutable bool m_stale = true;
    mutable std::uint32_t m_revision = 0;
    mutable Pose m_world;
    Pose m_local;
    Object* m_object;
};

} // namespace Platform
