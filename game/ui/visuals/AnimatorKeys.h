#pragma once

#include "game/flow/vocabulary/Constants.h"
#include "platform/animation/NameId.h"

/// The parameters that unit visuals set on their animators, hashed once and for all.
namespace Qelvar::AnimatorKeys {

inline constexpr NameId Moving = Constants::Animations::Parameter_Moving;
inline constexpr NameId Dead = Constants::Animations::Parameter_Dead;
inline constexpr NameId AttackSpeedMultiplier = Constants::Animations::Parameter_AttackSpeed_Multiplier;
inline constexpr NameId SpeedMultiplier = Constants::Animations::Parameter_SpeedMultiplier;
inline constexpr NameId MoveAimAngle = Constants::Animations::Parameter_MoveAimAngle;
inline constexpr NameId GunType = Constants::Animations::Parameter_GunType;

} // namespace Qelvar::AnimatorKeys
