#pragma once

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace Platform {

/// One of the nine places where a smaller rectangle can sit in a larger one.
enum class EAnchor { BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTER, RIGHT, TOP_LEFT, TOP, TOP_RIGHT };
ENUM_NAMES(EAnchor, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTER, RIGHT, TOP_LEFT, TOP, TOP_RIGHT)

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 AnchorShares(EAnchor a_anchor) {
    const int row = static_cast<int>(a_anchor) / 3;
    const int column = static_cast<int>(a_anchor) % 3;
    return Vec2(column, row) * 0.5F;
}

/// Distances inwards from the left, top, right and bottom edges. Negative ones reach outwards.
using Insets = Vec4;

/// What the insets take from the width and the height.
inline Vec2 InsetTotals(Insets a_insets) {
    return {a_insets[0] + a_insets[2], a_insets[1] + a_insets[3]};
}

inline Rect Inset(const Rect& a_rect, Insets a_insets) {
    return {a_rect.min + Vec2(a_insets[0], a_insets[3]), a_rect.max - Vec2(a_insets[2], a_insets[1])};
}

/// A rectangle of a given size at an anchor of an area.
inline Rect Anchored(Vec2 a_size, EAnchor a_anchor, const Rect& a_area) {
    const Vec2 min = a_area.min + (a_area.Size() - a_size) * AnchorShares(a_anchor);
    return {min, min + a_size};
}

} // namespace Platform
