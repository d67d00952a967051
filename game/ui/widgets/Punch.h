#pragma once

#include "framework/core/PunchScale.h"
#include "game/Game.h"

namespace Qelvar {

/// Draws the eye to a view that rests at scale 1. It takes over from whatever was scaling the view.
inline Tween PunchView(const Component& a_view) {
    Transform& transform = a_view.GetTransform();
    Tween::KillAll(transform);
    transform.SetLocalScale(Vec3(1));
    return ExtensionMethods::DODefaultPunchScale(&transform, 0.25F, 0.25F);
}

} // namespace Qelvar
