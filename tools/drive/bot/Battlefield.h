#pragma once

#include "game/Game.h"

#include <optional>
#include <vector>

namespace Qelvar::Drive {

/// What a player takes in of a level at a glance.
struct Battlefield {
    /// Something to keep away from.
    struct Threat {
        Vec2 position;
        /// Of a shot or of a part that slides; zero for anything else.
        Vec2 velocity{0};
        /// Of an enemy, which comes after the leader.
        float chaseSpeed = 0;
        /// How close is too close.
        float reach = 0;
        /// A hazard's part, by which it is known again at the next look; absent for anything else.
        Ref<Object> part;
    };

    /// Nothing without a living leader in a scene that has started.
    static std::optional<Battlefield> Look();

    Vec2 leader;
    float speed = 0;
    float gunRange = 0;
    float pickupRadius = 0;
    /// The lives that the leader has left, from 0 to 1.
    float vigour = 1;
    std::vector<Threat> threats;
    std::vector<Vec2> orbs;
    std::optional<Vec2> grabAll;
    std::optional<Vec2> nearestEnemy;
    std::optional<Vec2> boss;
    std::optional<Vec2> questZone;
};

} // namespace Qelvar::Drive
