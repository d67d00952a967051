#pragma once

#include "framework/Framework.h"
#include "platform/ui/Widget.h"

namespace Corvel {

/// Slides or scales a widget between a hidden and a shown state, in real time.
class UIShowHideElement final : public Component {
public:
    /// Each gives the tween that it starts, which is empty when it neither moves nor scales. Only a moving element
    /// jumps to the other state first when asked to; a scaling one goes on from the scale that it has.
    Tween Show(bool a_fromHidden);
    Tween Hide(bool a_fromShown);

    bool bMove = false;
    /// Anchored positions.
    Vec2 HiddenPosition{0};
    Vec2 ShownPosition{0};
    bool bScale = false;
    Vec3 HiddenScale{0};
    Vec3 ShownScale{1};
    float Duration = 0.3F;
    float Delay = 0;
    EEase Ease = EEase::OUT_QUAD;
    bool DisableAfterHide = true;

private:
    Widget& RectTransform() const { return Widget::Of(GetObject()); }
    Tween Animate(Vec2 a_position, Vec3 a_scale) const;

    AUTHORED_FIELDS(UIShowHideElement, Component, bMove, HiddenPosition, ShownPosition, bScale, HiddenScale, ShownScale,
                    Duration, Delay, Ease, DisableAfterHide)
};

} // namespace Corvel
