/*
 * Searches the screen canvases from front to back for the first widget under a pixel that a
 * predicate accepts. `HitTest` and `IsCovered` share that search and differ in the predicate.
 * Children come before their parent and the last child first, the reverse of the drawing order.
 */
#include "platform/ui/HitTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

/// `a_point` is in the widget's own space.
template <class Accept>
PointerHit Frontmost(Widget& a_widget, Vec2 a_point, bool a_interactable, const Accept& a_accept) {
    if (const CanvasGroup* group = a_widget.Group()) {
        if (!group->TakesPointer()) return {};
        // Once false, it stays false further down: an inner group cannot switch input back on.
        a_interactable = a_interactable && group->Interactable();
    }
    // Outside a clipping widget neither its children nor its own touch margin can be hit.
    if (a_widget.Clips() && !a_widget.LocalRect().Contains(a_point)) return {};

    for (const Ref<Widget>& child : a_widget.Children() | std::views::reverse) {
        const std::optional<Vec2> point = Untransformed(child->LocalMatrix(), a_point);
        if (!point) continue;
        if (const PointerHit hit = Frontmost(*child, *point, a_interactable, a_accept); hit.widget) return hit;
    }
    // Negative insets enlarge: with a margin of 10 on each side, (0, 0) to (100, 40) takes points
    // from (-10, -10) to (110, 50).
    const bool inside = Inset(a_widget.LocalRect(), Insets(-a_widget.TouchMargin())).Contains(a_point);
    return inside && a_accept(a_widget) ? PointerHit{&a_widget, a_interactable} : PointerHit{};
}

template <class Accept>
PointerHit FrontmostOnScreen(Vec2 a_pixel, const Accept& a_accept) {
    Canvases& canvases = EngineState<Canvases>();
    // Brings positions up to date with what changed earlier in the frame.
    canvases.Settle();
    const Vec2 point = Canvas::ScreenToCanvas(a_pixel);
    for (const Canvas* canvas : canvases.OnScreen() | std::views::reverse)
        if (const PointerHit hit = Frontmost(canvas->Root(), point, true, a_accept); hit.widget) return hit;
    return {};
}

} // namespace

PointerHit HitTest(Vec2 a_pixel) {
    return FrontmostOnScreen(a_pixel, [](const Widget& a_widget) {
        return a_widget.BlocksPointer() || a_widget.GetComponent<PointerHandler>();
    });
}

bool IsCovered(const Widget& a_widget, Vec2 a_pixel) {
    const PointerHit hit = FrontmostOnScreen(
        a_pixel, [&](const Widget& a_other) { return &a_other == &a_widget || a_other.BlocksPointer(); });
    // A widget that has a handler but does not block is no cover. A pixel that misses the widget
    // counts as covered, because the hit is then null or another widget.
    return hit.widget != &a_widget || !hit.interactable;
}

} // namespace Platform
