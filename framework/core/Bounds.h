#pragma once

#include "framework/Framework.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace Corvel::ExtensionMethods {

/// A point of the collider's bounding box, which need not lie within its shape.
inline Vec2 RandomPointInsideCollider(const Collider& a_collider) {
    const Rect bounds = a_collider.Bounds();
    return {Platform::Random::Range(bounds.min.x, bounds.max.x), Platform::Random::Range(bounds.min.y, bounds.max.y)};
}

} // namespace Corvel::ExtensionMethods
