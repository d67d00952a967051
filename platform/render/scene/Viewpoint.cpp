/*
 * Derives the viewer's axes and six clip planes from the camera's matrices, then tests spheres and
 * boxes against them. A test may pass something just outside a corner, but does not reject what is
 * in view.
 */
#include "platform/render/scene/Viewpoint.h"

#include <algorithm>

namespace Platform {

Viewpoint::Viewpoint(const Mat4& a_view, const Mat4& a_projection) : m_worldToClip(a_projection * a_view) {
    const Mat4 axes = glm::transpose(a_view), rows = glm::transpose(m_worldToClip);
    m_right = axes[0];
    m_up = axes[1];
    m_ahead = -axes[2];
    for (int i = 0; i < 6; ++i) {
        // Even steps take w + x, w + y and w + z, odd ones w - x and so on.
        const Vec4 plane = rows[3] + (i % 2 ? -rows[i / 2] : rows[i / 2]);
        m_planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool Viewpoint::Sees(Vec3 a_center, float a_radius) const {
    const Vec4 center(a_center, 1);
    return std::ranges::all_of(m_planes, [&](const Vec4& a_plane) { return glm::dot(a_plane, center) >= -a_radius; });
}

bool Viewpoint::Sees(const Extent& a_extent, const Mat4& a_toWorld) const {
    const Vec4 center(a_extent.Center(), 1);
    return std::ranges::all_of(m_planes, [&](const Vec4& a_plane) {
        // Moving the plane into the model's space spares turning the box.
        const Vec4 local = a_plane * a_toWorld;
        return glm::dot(local, center) >= -glm::dot(glm::abs(Vec3(local)), a_extent.HalfSize());
    });
}

} // namespace Platform
