#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace Platform {

/// A seeded sequence of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t a_seed = 1) : m_state(a_seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

    /// Both bounds included.
    float Range(float a_min, float a_max) { return a_min + (a_max - a_min) * Value(); }

    /// The upper bound excluded; the lower bound when the range is empty.
    int Range(int a_min, int a_end);

    Vec2 InsideUnitCircle();

private:
    std::uint64_t m_state;
};

/// The engine's streams.
namespace Random {

void Seed(std::uint64_t a_seed);

/// The stream that decides play.
RandomStream& Play();

/// For what is only seen or heard, so that sound, screen size and drawing never change a game.
RandomStream& Cosmetic();

inline float Value() {
    return Play().Value();
}
inline float Range(float a_min, float a_max) {
    return Play().Range(a_min, a_max);
}
inline int Range(int a_min, int a_end) {
    return Play().Range(a_min, a_end);
}
inline Vec2 InsideUnitCircle() {
    return Play().InsideUnitCircle();
}

} // namespace Random

} // namespace Platform
