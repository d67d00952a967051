#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace Platform {

inline Rect Grown(const Rect& a_rect, Vec2 a_margin) {
    return {a_rect.min - a_margin, a_rect.max + a_margin};
}

inline Rect Joined(const Rect& a_first, const Rect& a_second) {
    return {glm::min(a_first.min, a_second.min), glm::max(a_first.max, a_second.max)};
}

inline bool Touch(const Rect& a_first, const Rect& a_second) {
    // No short circuit: in a crowd the outcome of each comparison cannot be predicted.
    return (int{a_first.min.x <= a_second.max.x} & int{a_second.min.x <= a_first.max.x} &
            int{a_first.min.y <= a_second.max.y} & int{a_second.min.y <= a_first.max.y}) != 0;
}

/// Where a ray meets an outline.
struct ShapeHit {
    float distance = 0;
    Vec2 normal{0};
};

/// A circle or a turned box in world space.
struct Shape {
    Vec2 center{0};
    /// Zero for a box.
    float radius = 0;
    /// Zero for a circle.
    Vec2 halfSize{0};
    /// The box's own x axis, of length 1.
    Vec2 axis{1, 0};

    static Shape Circle(Vec2 a_center, float a_radius) { return {.center = a_center, .radius = a_radius}; }
    static Shape Box(Vec2 a_center, Vec2 a_size, Vec2 a_axis = {1, 0}) {
        return {.center = a_center, .halfSize = a_size * 0.5F, .axis = a_axis};
    }

    bool IsCircle() const { return halfSize.x == 0 && halfSize.y == 0; }

    Rect Bounds() const {
        const Vec2 along = glm::abs(axis);
        const Vec2 extents = along * halfSize.x + Vec2(along.y, along.x) * halfSize.y + radius;
        return {center - extents, center + extents};
    }

    /// From the outline to the point; negative inside.
    float Distance(Vec2 a_point) const;
    /// The direction in which a point gets away from the shape fastest.
    Vec2 Outward(Vec2 a_point) const;
    bool Overlaps(const Shape& a_other) const;
    /// The fraction of a straight move from `a_from` to the present centre at which the shape first touches the other.
    std::optional<float> Sweep(Vec2 a_from, const Shape& a_other) const;
    /// `a_direction` has length 1. A ray that starts inside meets nothing.
    std::optional<ShapeHit> Raycast(Vec2 a_origin, Vec2 a_direction, float a_length) const;
};

} // namespace Platform
