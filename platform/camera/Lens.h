#pragma once

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace Platform {

/// How much of the world a camera takes in. It is measured across the picture's width, so that a taller screen sees
/// further up and down but never less to the sides.
struct Lens {
    bool orthographic = false;
    float fieldOfView = 20;     ///< Degrees from the left edge to the right edge.
    float orthographicSize = 7; ///< World units from the middle to either edge.
    float nearPlane = 1;
    float farPlane = 200;

    /// Half the width and height of what is seen `a_depth` units ahead. `a_aspect` is width over height.
    Vec2 HalfExtents(float a_depth, float a_aspect) const;

    /// From view space, which looks along -Z, to OpenGL's clip space.
    Mat4 Projection(float a_aspect) const;

    static Lens Blend(const Lens& a_from, const Lens& a_to, float a_share);

    RECORD_FIELDS(Lens, orthographic, fieldOfView, orthographicSize, nearPlane, farPlane)
};

} // namespace Platform
