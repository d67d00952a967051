#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace Platform {

/// The upright bounds of a rectangle under a transform of the plane.
inline Rect UprightBounds(const Mat4& a_matrix, const Rect& a_rect) {
    const Vec2 center(a_matrix * Vec4(a_rect.Center(), 0, 1));
    const Vec2 half = a_rect.Size() * 0.5F;
    const Vec2 reach = glm::abs(Vec2(a_matrix[0])) * half.x + glm::abs(Vec2(a_matrix[1])) * half.y;
    return {center - reach, center + reach};
}

/// The point that a transform of the plane takes to `a_point`; nothing when it squeezes the plane flat.
inline std::optional<Vec2> Untransformed(const Mat4& a_matrix, Vec2 a_point) {
    const glm::mat2 linear(a_matrix);
    if (std::abs(glm::determinant(linear)) < 1e-8F) return std::nullopt;
    return glm::inverse(linear) * (a_point - Vec2(a_matrix[3]));
}

/// Its size is negative or zero along an axis on which the two do not meet.
inline Rect Overlap(const Rect& a_one, const Rect& a_other) {
    return {glm::max(a_one.min, a_other.min), glm::min(a_one.max, a_other.max)};
}

} // namespace Platform
