#pragma once

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace Platform {

/// A finger or the mouse while it is down. Positions are screen pixels.
struct Pointer {
    PointerId id = MousePointer;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// A drag handler has taken the press.
    bool dragging = false;
};

/// Mixed into a component, it makes the widget on its object take presses. Only enabled components hear of a press,
/// and a widget is pressed by one pointer at a time.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer& /*a_pointer*/) {}
    virtual void OnPointerMove(const Pointer& /*a_pointer*/) {}
    /// The pointer has slid off the widget while still down.
    virtual void OnPointerExit(const Pointer& /*a_pointer*/) {}
    /// Follows every down once: on release anywhere, on a cancel, or when a drag handler takes the press.
    virtual void OnPointerUp(const Pointer& /*a_pointer*/) {}
    /// Follows the up of a release on the widget.
    virtual void OnPointerClick(const Pointer& /*a_pointer*/) {}

protected:
    ~PointerHandler() = default;
};

/// Mixed into a component, it takes over presses on its widget or any under it once they have travelled a little.
class DragHandler {
public:
    virtual void OnDragBegin(const Pointer& a_pointer) = 0;
    virtual void OnDrag(const Pointer& a_pointer) = 0;
    /// Follows every begin once.
    virtual void OnDragEnd(const Pointer& a_pointer) = 0;
    /// Notches of the mouse wheel, positive away from the user.
    virtual void OnWheel(float /*a_notches*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace Platform
