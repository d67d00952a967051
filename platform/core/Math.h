#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <numbers>

namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

/// Red, green, blue and alpha from 0 to 1; "#RRGGBB" or "#RRGGBBAA" in content.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Vec4 AsVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }
    Color operator*(Color a_other) const { return {r * a_other.r, g * a_other.g, b * a_other.b, a * a_other.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 a_center, Vec2 a_size) { return {a_center - a_size * 0.5F, a_center + a_size * 0.5F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool Contains(Vec2 a_point) const {
        return a_point.x >= min.x && a_point.x <= max.x && a_point.y >= min.y && a_point.y <= max.y;
    }
    /// The point at a share of the width and of the height.
    Vec2 At(Vec2 a_share) const { return min + Size() * a_share; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    Rect Grown(float a_margin) const { return {min - a_margin, max + a_margin}; }
    Rect Intersection(const Rect& a_other) const { return {glm::max(min, a_other.min), glm::min(max, a_other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Halves go to the even neighbour; NaN gives 0 and what does not fit gives the nearest limit.
int RoundToInt(double a_value);

/// Moves by at most `a_maxStep` and lands exactly on the goal.
float MoveTowards(float a_from, float a_to, float a_maxStep);

/// Where a value lies between two others, from 0 to 1; 0 when the range is empty.
float InverseLerp(float a_from, float a_to, float a_value);

Color Lerp(Color a_from, Color a_to, float a_t);

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& a_vector) {
    return glm::dot(a_vector, a_vector);
}

/// The unit vector, or zero when the length is 1e-5 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& a_vector) {
    const float length = glm::length(a_vector);
    return length > 1e-5F ? a_vector / length : glm::vec<N, float>(0);
}

/// From 0 to 180 degrees; 0 when either vector is zero.
float AngleBetween(Vec2 a_from, Vec2 a_to);

/// Counter-clockwise is positive.
float SignedAngle(Vec2 a_from, Vec2 a_to);

/// Turns about Z, then X, then Y, in degrees.
Quat FromEuler(Vec3 a_degrees);
Vec3 ToEuler(Quat a_rotation);

/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 a_from, Vec3 a_to);

Quat RotateTowards(Quat a_from, Quat a_to, float a_maxDegrees);

} // namespace Platform
