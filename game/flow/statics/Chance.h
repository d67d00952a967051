#pragma once

#include "game/Game.h"
#include "platform/core/Random.h"

namespace Qelvar {

/// Passes that fraction of the time.
inline bool RollFraction(float a_chance) {
    return Random::Value() <= a_chance;
}

/// Passes when the percentage is at least a roll of 0 to 99, but never without a positive chance.
inline bool RollPercent(float a_chance) {
    return a_chance > 0 && a_chance >= static_cast<float>(Random::Range(0, 100));
}

/// A unit vector on the ground.
inline Vec2 RandomDirection() {
    return Normalized(Random::InsideUnitCircle());
}

} // namespace Qelvar
