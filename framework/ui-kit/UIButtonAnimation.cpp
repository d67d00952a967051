/*
 * Scales a target on press, release and exit, with one current tween at a time and every goal a
 * share of the scale at rest. A press sets a flag that a release or an exit clears, so a release
 * that follows a handled exit plays nothing.
 */
#include "framework/ui-kit/UIButtonAnimation.h"

namespace Corvel {

REGISTER_COMPONENT(UIButtonAnimation)

namespace {

constexpr float ReleaseRisingShare = 0.6F;
constexpr float ExitSeconds = 0.1F;

} // namespace

void UIButtonAnimation::OnCreate() {
    if (!transformToScale) transformToScale = &GetTransform();
    _startScale = bSetStartScale ? startScale : transformToScale->LocalScale();
}

void UIButtonAnimation::OnDestroy() {
    _currentTween.Kill();
}

void UIButtonAnimation::OnPointerDown(const Pointer& /*a_pointer*/) {
    _isDown = true;
    PointerDown();
}

void UIButtonAnimation::OnPointerUp(const Pointer& /*a_pointer*/) {
    if (std::exchange(_isDown, false)) PointerUp();
}

void UIButtonAnimation::OnPointerExit(const Pointer& a_pointer) {
    // A drag that leaves the button keeps the press alive, and its release still plays the bounce.
    if (!_isDown || a_pointer.dragging || !transformToScale) return;
    // The limit is squared, so it means a distance of 0.00001. A target still at rest has nothing
    // to undo, and the press stays pending.
    if (SqrLength(Vec2(transformToScale->LocalScale() - _startScale)) < 1e-10F) return;
    _isDown = false;
    Play(ScaleTo(1, ExitSeconds).ScaledTime());
}

void UIButtonAnimation::PointerDown() {
    Play(ScaleTo(pressScalePerc, pressDurationSec).RealTime());
}

void UIButtonAnimation::PointerUp() {
    if (!isScaleUp || !transformToScale) return _currentTween.Kill();
    // With the default 0.3 s, the target takes 0.18 s to rise to 1.03 of its rest scale and 0.12 s
    // to settle at 1.
    const float rising = releaseDurationSec * ReleaseRisingShare;
    Play(
        Tween::Sequence(*transformToScale, {ScaleTo(releaseScalePerc, rising), ScaleTo(1, releaseDurationSec - rising)})
            .RealTime());
}

Tween UIButtonAnimation::ScaleTo(float a_shareOfRest, float a_seconds) const {
    return transformToScale ? Tween::Scale(*transformToScale, _startScale * a_shareOfRest, a_seconds) : Tween();
}

void UIButtonAnimation::Play(Tween a_tween) {
    std::exchange(_currentTween, std::move(a_tween)).Kill();
}

} // namespace Corvel
