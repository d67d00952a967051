#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace Platform {

class Label;
class Widget;

/// A widget that a player can see on the screen. The pointers are good to the end of the frame.
struct VisibleWidget {
    Widget* widget = nullptr;
    /// Of its object.
    std::string path;
    /// In screen pixels, cut down to the screen and to the widgets that clip it.
    Rect rect;
    /// Its enabled label, or null.
    const Label* label = nullptr;
    /// The label's text leaves its rectangle even at the smallest size, or runs off the screen outside a scroll view.
    bool textClipped = false;
    /// It has an enabled pointer handler, and a tap on the centre of `rect` reaches it.
    bool tappable = false;
};

/// The widgets of the screen canvases that are active, not faded out and at least partly in view, back to front.
/// Those behind others count too.
std::vector<VisibleWidget> VisibleWidgets();

} // namespace Platform
