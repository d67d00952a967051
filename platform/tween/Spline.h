#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Platform {

/// A Catmull-Rom curve through a list of points, measured so that it can be travelled at an even speed.
class Spline {
public:
    /// Needs at least one point.
    explicit Spline(std::vector<Vec3> a_points);

    /// The point after the share `a_progress` of the curve's length, held at the ends.
    Vec3 At(float a_progress) const;

private:
    /// The whole part of `a_place` picks the stretch between two points, its fraction the place on it.
    Vec3 Evaluate(float a_place) const;

    std::vector<Vec3> m_points;
    std::vector<float> m_distances; ///< From the start to each sample.
};

} // namespace Platform
