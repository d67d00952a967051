#pragma once

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

#include <optional>

namespace Platform {

class Collider;
class Collider3D;

/// The first thing that a ray on the ground meets.
struct RayHit {
    Collider* collider = nullptr;
    float distance = 0;
    /// Of length 1, out of the surface.
    Vec2 normal{0};
};

/// Questions about the colliders in play, as they stand at this moment. A direction may have any length but zero, and
/// a ray passes out of a collider that it starts in.
namespace Physics {

std::optional<RayHit> Raycast(Vec2 a_origin, Vec2 a_direction, float a_length, LayerMask a_layers);

/// The nearest one along an endless ray, or null.
Collider3D* Raycast3D(Vec3 a_origin, Vec3 a_direction);

} // namespace Physics

} // namespace Platform
