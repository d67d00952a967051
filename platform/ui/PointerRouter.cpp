/*
 * Follows each pointer from its down to its release and decides whether the press stays with the
 * widget's pointer handlers or goes over to a drag handler. Begin records a Press with its
 * handlers and the nearest dragger, Move reports travel and may call BeginDrag, and End closes the
 * press before Route erases it. A press that becomes a drag gives its handlers their up at that
 * moment, so from then on only the dragger hears of it.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

/// The canvas units that a press travels before it is a drag.
constexpr float DragThreshold = 20;

using Notice = void (PointerHandler::*)(const Pointer&);

/// A handler that was switched off meanwhile must still learn that the press is over: `a_isTheEnd`.
void Tell(const std::vector<Ref<Component>>& a_handlers, Notice a_notice, const Pointer& a_pointer,
          bool a_isTheEnd = false) {
    for (const Ref<Component>& handler : a_handlers) {
        // Checked for each handler in turn, as one told earlier may have destroyed or switched off
        // a later one.
        if (!handler || handler->IsDestroyed()) continue;
        if (handler->IsActiveAndEnabled() || a_isTheEnd) (handler->As<PointerHandler>()->*a_notice)(a_pointer);
    }
}

// Climbs from the widget's own object through its parents, so the innermost active drag handler
// wins.
Component* FindDragger(const Widget& a_widget) {
    for (const Object* object = &a_widget.GetObject(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsActiveAndEnabled() && component->As<DragHandler>()) return component.get();
    return nullptr;
}

bool Reaches(Vec2 a_pixel, const Ref<Widget>& a_widget) {
    const PointerHit hit = HitTest(a_pixel);
    return hit.interactable && hit.widget == a_widget.Get();
}

} // namespace

void PointerRouter::Route(const PointerEvent& a_event) {
    using EType = PointerEvent::EType;
    if (a_event.type == EType::Down) return Begin(a_event);
    if (a_event.type == EType::Wheel) return Wheel(a_event);

    const auto press =
        std::ranges::find(m_presses, a_event.pointer, [](const Press& a_press) { return a_press.pointer.id; });
    // A pointer without a press is ignored, such as a mouse moving with no button down or a finger
    // whose down was refused by Begin.
    if (press == m_presses.end()) return;
    // A release also moves the press, so a drag or an exit is judged at the final position. A
    // cancel keeps the last known one.
    if (a_event.type != EType::Cancel) Move(*press, a_event.position);
    if (a_event.type == EType::Move) return;
    End(*press, a_event.type == EType::Up);
    m_presses.erase(press);
}

void PointerRouter::Begin(const PointerEvent& a_event) {
    const PointerHit hit = HitTest(a_event.position);
    if (!hit.interactable || std::ranges::count(m_presses, Ref(hit.widget), &Press::widget) != 0) return;

    Press& press = m_presses.emplace_back(Press{.pointer = {a_event.pointer, a_event.position, a_event.position},
                                                .widget = hit.widget,
                                                .dragger = FindDragger(*hit.widget)});
    // The handlers are fixed at the down: a component enabled later hears nothing of this press.
    for (const auto& component : hit.widget->GetObject().Components())
        if (component->IsActiveAndEnabled() && component->As<PointerHandler>())
            press.handlers.emplace_back(component.get());
    Tell(press.handlers, &PointerHandler::OnPointerDown, press.pointer);
}

void PointerRouter::Move(Press& a_press, Vec2 a_position) {
    Pointer& pointer = a_press.pointer;
    if (std::exchange(pointer.position, a_position) == a_position) return;
    // The distance is measured from the press and not from the last event, so slow movement adds
    // up. At 1.5 pixels per unit a drag starts beyond 30 pixels.
    if (!pointer.dragging && glm::distance(a_position, pointer.pressPosition) > DragThreshold * Canvas::PixelsPerUnit())
        BeginDrag(a_press);

    if (pointer.dragging) {
        if (a_press.dragger && a_press.dragger->IsActiveAndEnabled())
            a_press.dragger->As<DragHandler>()->OnDrag(pointer);
        return;
    }
    Tell(a_press.handlers, &PointerHandler::OnPointerMove, pointer);
    const bool onWidget = Reaches(a_position, a_press.widget);
    // Only the step from on to off is told; a pointer that comes back and slides off again is told
    // again.
    if (std::exchange(a_press.onWidget, onWidget) && !onWidget)
        Tell(a_press.handlers, &PointerHandler::OnPointerExit, pointer);
}

void PointerRouter::BeginDrag(Press& a_press) {
    // A dragger follows one pointer at a time. A second finger under the same dragger stays an
    // ordinary press, and can take over once the first has ended.
    const auto holdsIt = [&](const Press& a_other) {
        return a_other.pointer.dragging && a_other.dragger == a_press.dragger;
    };
    if (!a_press.dragger || !a_press.dragger->IsActiveAndEnabled() || std::ranges::any_of(m_presses, holdsIt)) return;
    a_press.pointer.dragging = true;
    // The handlers are moved out of the press, so that they cannot be given a second up. They see
    // `dragging` already set.
    Tell(std::exchange(a_press.handlers, {}), &PointerHandler::OnPointerUp, a_press.pointer, true);
    if (a_press.dragger) a_press.dragger->As<DragHandler>()->OnDragBegin(a_press.pointer);
}

void PointerRouter::End(Press& a_press, bool a_mayClick) {
    if (a_press.pointer.dragging) {
        // A dragger that was disabled during the drag is still told of the end, unlike in Move, so
        // that it can let go of its state.
        if (a_press.dragger && !a_press.dragger->IsDestroyed())
            a_press.dragger->As<DragHandler>()->OnDragEnd(a_press.pointer);
        return;
    }
    // Tested before the up is told, since a handler may hide or move the widget in answer to it.
    const bool clicks = a_mayClick && Reaches(a_press.pointer.position, a_press.widget);
    Tell(a_press.handlers, &PointerHandler::OnPointerUp, a_press.pointer, true);
    if (clicks) Tell(a_press.handlers, &PointerHandler::OnPointerClick, a_press.pointer);
}

void PointerRouter::Wheel(const PointerEvent& a_event) {
    const PointerHit hit = HitTest(a_event.position);
    if (Component* dragger = hit.interactable ? FindDragger(*hit.widget) : nullptr)
        dragger->As<DragHandler>()->OnWheel(a_event.wheel);
}

} // namespace Platform
