#pragma once

#include "framework/Framework.h"
#include "platform/tween/Tween.h"

namespace Corvel::ExtensionMethods {

/// The house style of "look here": one swell by `a_coef` and back. An empty tween for a missing transform.
inline Tween DODefaultPunchScale(Ref<Transform> a_transform, float a_coef, float a_duration) {
    return a_transform ? Tween::PunchScale(*a_transform, Vec3(a_coef), a_duration, 1, 1) : Tween();
}

} // namespace Corvel::ExtensionMethods
