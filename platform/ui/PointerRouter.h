#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

#include <vector>

namespace Platform {

class Component;
class Widget;

/// Turns the pointer stream into calls of pointer and drag handlers.
class PointerRouter {
public:
    void Route(const PointerEvent& a_event);

private:
    /// One pointer from its down to its release.
    struct Press {
        Pointer pointer;
        Ref<Widget> widget;
        /// Those that heard of the down and are owed an up.
        std::vector<Ref<Component>> handlers;
        /// The drag handler that has taken the press, or would.
        Ref<Component> dragger;
        bool onWidget = true;
    };

    void Begin(const PointerEvent& a_event);
    void Move(Press& a_press, Vec2 a_position);
    void BeginDrag(Press& a_press);
    static void End(Press& a_press, bool a_mayClick);
    static void Wheel(const PointerEvent& a_event);

    std::vector<Press> m_presses;
};

} // namespace Platform
