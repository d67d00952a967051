#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace Platform {

/// A box in space that only `Physics::Raycast3D` sees: what a pointer can pick.
class Collider3D final : public Component {
public:
    /// How many of its direction vectors a ray travels before it enters the box.
    std::optional<float> Raycast(Vec3 a_origin, Vec3 a_direction) const;

private:
    Vec3 m_offset{0};
    Vec3 m_size{1};

    AUTHORED_FIELDS(Collider3D, Component, m_offset, m_size)
};

} // namespace Platform
