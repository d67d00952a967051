#pragma once

#include "game/Game.h"

namespace Qelvar {

/// Switches on a flash, which switches itself off when it has played. False for one that still burns, and for one on a
/// weapon that is put away: that would go off when the weapon is next drawn.
inline bool LightMuzzleFlash(const Transform* a_muzzle) {
    if (!a_muzzle) return false;
    Object& flash = a_muzzle->GetObject();
    if (flash.IsActiveSelf() || (flash.Parent() && !flash.Parent()->IsActive())) return false;
    flash.SetActive(true);
    return true;
}

} // namespace Qelvar
