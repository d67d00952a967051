#pragma once

#include "game/Game.h"
#include "platform/tween/Tween.h"

namespace Qelvar {

/// A ranged weapon as a figure holds it.
class GunVisual final : public Component {
public:
    /// Where its projectiles start: an inactive flash that switches itself off again.
    Ref<Transform> muzzle;

    /// Flashes and recoils, unless the last flash still burns.
    void OnShot();
    void RecoilAnimation();
    void PunchScaleVFX();

private:
    Tween m_recoil;
    Tween m_punch;

    AUTHORED_FIELDS(GunVisual, Component, muzzle)
};

} // namespace Qelvar
