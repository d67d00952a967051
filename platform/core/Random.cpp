/*
 * Splits one seed into two independent streams, held in engine state, and draws whole numbers and
 * points in a circle from them.
 */
#include "platform/core/Random.h"

#include "platform/core/EngineState.h"

namespace Platform {

namespace {

struct Streams {
    RandomStream play;
    RandomStream cosmetic;
};

} // namespace

int RandomStream::Range(int a_min, int a_end) {
    if (a_end <= a_min) return a_min;
    // Widened before subtracting, as a span can exceed an int: from -2000000000 to 2000000000 it
    // is 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{a_end} - a_min);
    return static_cast<int>(a_min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SqrLength(point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t a_seed) {
    RandomStream seeds(a_seed);
    // Braces evaluate left to right, so `play` takes the first number.
    EngineState<Streams>() = {RandomStream(seeds.Next()), RandomStream(seeds.Next())};
}

RandomStream& Random::Play() {
    return EngineState<Streams>().play;
}

RandomStream& Random::Cosmetic() {
    return EngineState<Streams>().cosmetic;
}

} // namespace Platform
