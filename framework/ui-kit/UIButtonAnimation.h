#pragma once

#include "framework/Framework.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"

namespace Corvel {

/// Shrinks a button while it is pressed and bounces it back on release.
class UIButtonAnimation : public Component, public PointerHandler {
public:
    /// Replaces the scale at rest.
    void SetStartScale(Vec3 a_scale) { _startScale = a_scale; }

    float pressScalePerc = 0.95F;
    float pressDurationSec = 0.2F;
    float releaseScalePerc = 1.03F;
    float releaseDurationSec = 0.3F;
    /// Whether it rests at `startScale` rather than at the scale that it is created with.
    bool bSetStartScale = false;
    Vec3 startScale{1};
    Ref<Transform> transformToScale;
    /// False leaves a released button at its pressed scale.
    bool isScaleUp = true;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerDown(const Pointer& a_pointer) override;
    void OnPointerUp(const Pointer& a_pointer) override;
    void OnPointerExit(const Pointer& a_pointer) override;

    virtual void PointerDown();
    virtual void PointerUp();

private:
    Tween ScaleTo(float a_shareOfRest, float a_seconds) const;
    void Play(Tween a_tween);

    Vec3 _startScale{1};
    Tween _currentTween;
    bool _isDown = false;

    AUTHORED_FIELDS(UIButtonAnimation, Component, pressScalePerc, pressDurationSec, releaseScalePerc,
                    releaseDurationSec, bSetStartScale, startScale, transformToScale, isScaleUp)
};

} // namespace Corvel
