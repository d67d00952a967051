#pragma once

#include "framework/Framework.h"

namespace Corvel::ExtensionMethods {

/// Counter-clockwise.
Vec2 Rotate(Vec2 a_vector, float a_degrees);
/// Degrees from +Y towards +X, from 0 up to 360.
float Angle(Vec2 a_vector);

/// Distinct numbers from [min, max): none when there are too few, and maybe fewer than asked when it is tight.
std::vector<int> RndNums(int a_min, int a_max, int a_amount);
/// From [value - delta, value + delta), and never below 1.
int RandomNear(int a_value, int a_delta);
/// A random point of the ground-parallel disc around the position.
Vec3 NearInCircleRaidus(Vec3 a_position, float a_radius);

} // namespace Corvel::ExtensionMethods

namespace Corvel::Utils {

inline bool InRange(float a_value, float a_minInclusive, float a_maxInclusive) {
    return a_minInclusive <= a_value && a_value <= a_maxInclusive;
}

/// Carries a value from one range to another.
float Remap(float a_value, float a_aOld, float a_bOld, float a_aNew, float a_bNew);
float Remap(float a_value, Vec2 a_from, Vec2 a_to, bool a_clamped);

} // namespace Corvel::Utils
