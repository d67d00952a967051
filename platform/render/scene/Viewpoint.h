#pragma once

#include "platform/render/model/Mesh.h"

#include <array>

namespace Platform {

/// Where a picture is taken from, and what can be seen from there.
class Viewpoint {
public:
    Viewpoint() = default;
    Viewpoint(const Mat4& a_view, const Mat4& a_projection);

    const Mat4& WorldToClip() const { return m_worldToClip; }
    /// The picture's own directions, in the world.
    Vec3 Right() const { return m_right; }
    Vec3 Up() const { return m_up; }
    Vec3 Ahead() const { return m_ahead; }

    bool Sees(Vec3 a_center, float a_radius) const;
    bool Sees(const Extent& a_extent, const Mat4& a_toWorld) const;

private:
    Mat4 m_worldToClip{1};
    Vec3 m_right{0};
    Vec3 m_up{0};
    Vec3 m_ahead{0};
    /// Their normals have length 1 and point inwards.
    std::array<Vec4, 6> m_planes;
};

} // namespace Platform
