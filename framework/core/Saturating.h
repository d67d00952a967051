#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvel {

/// The nearest value that 32 bits can hold: counters stop at their limits and never wrap.
constexpr int Saturated(std::int64_t a_value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a_value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(std::int64_t a_left, std::int64_t a_right) {
    return Saturated(a_left + a_right);
}
constexpr int SaturatingSubtract(std::int64_t a_left, std::int64_t a_right) {
    return Saturated(a_left - a_right);
}

} // namespace Corvel
