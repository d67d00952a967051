/*
 * Derives both projections from the half extents, so that drawing and point conversion agree on
 * what a lens sees.
 */
#include "platform/camera/Lens.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {

Vec2 Lens::HalfExtents(float a_depth, float a_aspect) const {
    // Half the angle reaches one edge: 90 degrees at depth 10 gives a half width of 10, and an
    // aspect of 2 a half height of 5.
    const float halfWidth = orthographic ? orthographicSize : a_depth * std::tan(glm::radians(fieldOfView) / 2);
    return {halfWidth, halfWidth / a_aspect};
}

Mat4 Lens::Projection(float a_aspect) const {
    const Vec2 half = HalfExtents(nearPlane, a_aspect);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Lens Lens::Blend(const Lens& a_from, const Lens& a_to, float a_share) {
    // A flag has no halfway value, so the target's kind of projection holds from the start.
    return {.orthographic = a_to.orthographic,
            .fieldOfView = std::lerp(a_from.fieldOfView, a_to.fieldOfView, a_share),
            .orthographicSize = std::lerp(a_from.orthographicSize, a_to.orthographicSize, a_share),
            .nearPlane = std::lerp(a_from.nearPlane, a_to.nearPlane, a_share),
            .farPlane = std::lerp(a_from.farPlane, a_to.farPlane, a_share)};
}

} // namespace Platform
