#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace Platform {

/// One member of a crowd: what it is told, and what it remembers from step to step.
struct Walker {
    Vec2 position{0};
    Vec2 destination{0};
    bool hasDestination = false;
    /// False for one that only stands in the way of the others.
    bool walks = false;
    float radius = 0;
    float maxSpeed = 0;
    float acceleration = 0;
    float stopDistance = 0;
    float catchUp = 0;
    int priority = 0;

    Vec2 velocity{0};
    /// The corner that it is making for while the destination is out of sight.
    std::optional<Vec2> detour;
    float secondsToReplan = 0;
    bool arrived = false;
};

} // namespace Platform
