#pragma once

#include "platform/core/Math.h"

#include <limits>
#include <optional>

namespace Platform {

/// Where a ray enters a box: how many of its direction vectors along, and through a face of which axis.
struct BoxEntry {
    float distance = 0;
    int axis = 0;
};

/// A ray against a box round the origin, in two or three dimensions. A ray that starts inside does not enter.
template <class Vector>
std::optional<BoxEntry> EnterBox(Vector a_origin, Vector a_direction, Vector a_halfSize) {
    BoxEntry entry{-1, 0};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (a_direction[axis] == 0) {
            if (std::abs(a_origin[axis]) > a_halfSize[axis]) return std::nullopt;
            continue;
        }
        const float face = std::copysign(a_halfSize[axis], a_direction[axis]);
        const float distance = (-face - a_origin[axis]) / a_direction[axis];
        if (distance > entry.distance) entry = {distance, axis};
        exit = std::min(exit, (face - a_origin[axis]) / a_direction[axis]);
    }
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

} // namespace Platform
