/*
 * Show and Hide both end in one tween builder, which moves the widget when bMove is set and
 * otherwise scales it, so with both flags set only the move runs.
 */
#include "framework/ui-kit/UIShowHideElement.h"

namespace Corvel {

REGISTER_COMPONENT(UIShowHideElement)

Tween UIShowHideElement::Show(bool a_fromHidden) {
    // A hide that is still running would otherwise go on against this show and could switch the
    // object off at its end.
    Tween::KillAll(GetTransform());
    GetObject().SetActive(true);
    if (bMove && a_fromHidden) RectTransform().SetAnchoredPosition(HiddenPosition);
    return Animate(ShownPosition, ShownScale);
}

Tween UIShowHideElement::Hide(bool a_fromShown) {
    if (bMove && a_fromShown) RectTransform().SetAnchoredPosition(ShownPosition);
    return Animate(HiddenPosition, HiddenScale).OnComplete([this] {
        if (DisableAfterHide) GetObject().SetActive(false);
    });
}

Tween UIShowHideElement::Animate(Vec2 a_position, Vec3 a_scale) const {
    if (!bMove && !bScale) return {};
    const Tween tween = bMove ? RectTransform().TweenAnchoredPosition(a_position, Duration)
                              : Tween::Scale(GetTransform(), a_scale, Duration);
    return tween.Ease(Ease).Delay(Delay).RealTime();
}

} // namespace Corvel
