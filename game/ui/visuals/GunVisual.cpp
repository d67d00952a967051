/*
 * Plays a gun's recoil and punch as tweens, and starts neither while its own handle is still set,
 * so that repeated calls do not pile up.
 */
#include "game/ui/visuals/GunVisual.h"

#include "framework/core/PunchScale.h"
#include "game/ui/visuals/MuzzleFlash.h"

namespace Qelvar {

REGISTER_COMPONENT(GunVisual)

void GunVisual::OnShot() {
    if (LightMuzzleFlash(muzzle.Get())) RecoilAnimation();
}

void GunVisual::RecoilAnimation() {
    if (!m_recoil) m_recoil = Tween::PunchPosition(GetTransform(), {-0.002F, 0, 0}, 0.1F, 10, 1);
}

void GunVisual::PunchScaleVFX() {
    if (!m_punch) m_punch = ExtensionMethods::DODefaultPunchScale(&GetTransform(), 0.15F, 0.15F);
}

} // namespace Qelvar
