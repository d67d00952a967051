#pragma once

#include "platform/core/Math.h"

namespace Platform {

class Widget;

/// What a press at some point of the screen lands on.
struct PointerHit {
    /// Null when it lands on nothing.
    Widget* widget = nullptr;
    /// False when a canvas group keeps the press from the widget's handlers.
    bool interactable = false;
};

/// The frontmost widget under a screen pixel that has a pointer handler or blocks the pointer.
PointerHit HitTest(Vec2 a_pixel);

/// Whether at that pixel the widget lies behind one that blocks the pointer, or takes no input itself.
bool IsCovered(const Widget& a_widget, Vec2 a_pixel);

} // namespace Platform
