/*
 * Small numeric, angle and rotation helpers that settle their edge cases, such as NaN, empty
 * ranges and zero vectors, before the general formula runs.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Platform {

// NaN would pass through the clamp, so it is tested first. The clamp must precede the rounding,
// because `lrint` has no defined result for a value that does not fit. 2.5 gives 2 and 3.5 gives
// 4.
int RoundToInt(double a_value) {
    if (std::isnan(a_value)) return 0;
    return static_cast<int>(std::lrint(std::clamp<double>(a_value, INT_MIN, INT_MAX)));
}

float MoveTowards(float a_from, float a_to, float a_maxStep) {
    return std::abs(a_to - a_from) <= a_maxStep ? a_to : a_from + std::copysign(a_maxStep, a_to - a_from);
}

float InverseLerp(float a_from, float a_to, float a_value) {
    // Works for a falling range too: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return a_from == a_to ? 0 : std::clamp((a_value - a_from) / (a_to - a_from), 0.0F, 1.0F);
}

Color Lerp(Color a_from, Color a_to, float a_t) {
    const Vec4 mixed = glm::mix(a_from.AsVec4(), a_to.AsVec4(), a_t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

float AngleBetween(Vec2 a_from, Vec2 a_to) {
    const float lengths = std::sqrt(SqrLength(a_from) * SqrLength(a_to));
    if (lengths < 1e-15F) return 0;
    // Rounding can push the quotient just past 1, where `acos` gives NaN, hence the clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a_from, a_to) / lengths, -1.0F, 1.0F)));
}

float SignedAngle(Vec2 a_from, Vec2 a_to) {
    const float angle = AngleBetween(a_from, a_to);
    return a_from.x * a_to.y - a_from.y * a_to.x >= 0 ? angle : -angle;
}

Quat FromEuler(Vec3 a_degrees) {
    const Vec3 angles = glm::radians(a_degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat a_rotation) {
    const glm::mat3 m = glm::mat3_cast(a_rotation);
    const float x = std::asin(std::clamp(-m[2][1], -1.0F, 1.0F));
    // A quarter turn about X leaves Y and Z one axis between them; Y takes it.
    if (std::abs(m[2][1]) > 0.99999F) return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
    // X comes back between -90 and 90 degrees, so a turn of 120 about X returns as other angles
    // for the same rotation.
    return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat FromToRotation(Vec3 a_from, Vec3 a_to) {
    const Vec3 from = Normalized(a_from);
    const Vec3 to = Normalized(a_to);
    const float cosine = glm::dot(from, to);
    // Normalizing this sum gives the half angle a quaternion needs, without trigonometry. A zero
    // vector makes the cosine 0 and the cross product zero, which yields no turn.
    if (cosine > -0.999999F) return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
    // Opposite directions on the ground turn about the vertical, so that nothing ends upside down.
    const Vec3 axis = std::abs(from.z) < 0.9F ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    // Removing the part along `from` makes the axis perpendicular to it; a real part of 0 is a
    // half turn.
    return {0, glm::normalize(axis - from * glm::dot(axis, from))};
}

Quat RotateTowards(Quat a_from, Quat a_to, float a_maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
    // shorter way. With 90 degrees to go and a limit of 30, the slerp share is one third.
    const float cosine = std::abs(glm::dot(a_from, a_to));
    if (cosine > 0.999999F) return a_to;
    const float degrees = glm::degrees(2 * std::acos(cosine));
    return degrees <= a_maxDegrees ? a_to : glm::slerp(a_from, a_to, a_maxDegrees / degrees);
}

} // namespace Platform
