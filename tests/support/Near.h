#pragma once

#include "platform/core/Math.h"

#include <gmock/gmock.h>

namespace Tests {

/// Matches a point whose every coordinate is within `a_tolerance` of the expected one.
inline auto Near(Platform::Vec3 a_expected, float a_tolerance = 1e-3F) {
    using testing::FloatNear;
    const auto coordinates = [](Platform::Vec3 a_point) { return std::array{a_point.x, a_point.y, a_point.z}; };
    return testing::ResultOf(coordinates, testing::Pointwise(FloatNear(a_tolerance), coordinates(a_expected)));
}

} // namespace Tests
