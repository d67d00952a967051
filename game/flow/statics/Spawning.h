#pragma once

#include "game/Game.h"
#include "game/ui/effects/DeltaScoreVisual.h"

namespace Qelvar::QelvarStatics {

/// Both make the effect in the next frame, unless the instigator or the scene is gone by then.
void PlayVFXByAddress(std::string_view a_address, Vec3 a_position, Object* a_instigator);
void PlayVFXByAddress(std::string_view a_address, Transform& a_parent, Object* a_instigator);

/// An effect from the pool of that tag, unturned at the position, at once, on screen or not. The second also scales it
/// uniformly. Null when the pool gives nothing.
Object* PlayVFXFromPool(std::string_view a_tag, Vec3 a_position);
Object* PlayVFXFromPool(std::string_view a_tag, Vec3 a_position, float a_scale);

void PlayVFXLegoColored(Color a_color, Vec3 a_position, float a_scale);
void PlayVFXLegoBlow(Vec3 a_position, float a_scale);
void PlayVFXDeltaScore(Vec3 a_position, const DeltaScoreVisual::ShowData& a_data);

/// Unturned and without a parent. Null when it cannot be loaded, or when the instigator is gone by then.
Task<Object*> SpawnProjectileAsync(std::string a_address, Vec3 a_position, Ref<Object> a_instigator);

} // namespace Qelvar::QelvarStatics
