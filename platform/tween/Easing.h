#pragma once

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace Platform {

/// How a tween spreads its change over its duration. IN starts gently, OUT ends gently.
enum class EEase {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_CIRC,
    OUT_CIRC,
    IN_BACK,
    OUT_BACK,
    OUT_ELASTIC,
    OUT_BOUNCE,
};
ENUM_NAMES(EEase, LINEAR, IN_SINE, OUT_SINE, IN_OUT_SINE, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC,
           IN_OUT_CUBIC, IN_CIRC, OUT_CIRC, IN_BACK, OUT_BACK, OUT_ELASTIC, OUT_BOUNCE)

/// The share of the change done after the share `a_time` of the duration. Exactly 0 and 1 at the ends; BACK and
/// ELASTIC overshoot in between.
float Eased(EEase a_ease, float a_time);

/// The float, vector, rotation or colour at the share `a_share` of the way; exactly `a_to` at 1.
template <class T>
T Mix(const T& a_from, const T& a_to, float a_share) {
    if (a_share == 1) return a_to;
    if constexpr (std::is_same_v<T, Color>)
        return Lerp(a_from, a_to, a_share);
    else if constexpr (std::is_same_v<T, Quat>)
        return glm::slerp(a_from, a_to, a_share);
    else
        return a_from + (a_to - a_from) * a_share;
}

} // namespace Platform
