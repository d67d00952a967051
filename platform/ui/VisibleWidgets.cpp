/*
 * Lists what can be seen on the screen canvases by walking each widget tree from its root. Collect
 * passes the clip rectangle and the alpha down as Surroundings, adds a widget before its children,
 * and asks IsTextClipped and IsTappable for the details.
 */
#include "platform/ui/VisibleWidgets.h"

#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

constexpr float FadedOut = 0.01F;

/// What a widget takes over from those above it.
struct Surroundings {
    Rect clip;
    float alpha = 1;
    bool clipped = false;
};

bool IsTappable(const Widget& a_widget, Vec2 a_pixel) {
    // A button's other handlers only animate it or play its sound.
    const auto* button = a_widget.GetComponent<Button>();
    if (button && !button->IsEnabled()) return false;
    const auto listens = [](const auto& a_component) {
        return a_component->IsEnabled() && a_component->template As<PointerHandler>();
    };
    if (std::ranges::none_of(a_widget.GetObject().Components(), listens)) return false;
    const PointerHit hit = HitTest(a_pixel);
    // The hit must be this very widget, so one whose centre is covered by a child that takes the
    // hit is not tappable itself.
    return hit.widget == &a_widget && hit.interactable;
}

bool IsTextClipped(const Label& a_label, const Rect& a_bounds, const Surroundings& a_around) {
    const std::shared_ptr<const TextLayout> layout = a_label.Typeset();
    if (layout->overflows) return true;
    // Text cut by a clipping widget may be scrolled into view, so only overflow counts there.
    if (a_around.clipped) return false;
    // The label's bounds over its own size give the pixels per unit: a text 200 wide in a label of
    // 400 shown 600 pixels wide takes 300. With an anchor of 0.5 it then starts 150 pixels from
    // the left.
    const Vec2 size = layout->size * a_bounds.Size() / a_label.GetWidget().Size();
    const Vec2 min = a_bounds.min + (a_bounds.Size() - size) * layout->anchor;
    // Grown by a pixel on each side, so that text touching the edge does not count as cut off.
    const Rect screen = Inset(a_around.clip, Insets(-1));
    return !screen.Contains(min) || !screen.Contains(min + size);
}

// The surroundings are passed by value, so what one child changes does not reach its siblings.
void Collect(Widget& a_widget, Surroundings a_around, std::vector<VisibleWidget>& o_visible) {
    if (const CanvasGroup* group = a_widget.Group()) a_around.alpha *= group->Alpha();
    if (a_around.alpha < FadedOut) return;

    const Rect bounds = a_widget.ScreenRect();
    const Rect shown = Overlap(bounds, a_around.clip);
    if (shown.Size().x > 0 && shown.Size().y > 0) {
        const Label* label = a_widget.GetComponent<Label>();
        if (label && !label->IsEnabled()) label = nullptr;
        o_visible.push_back({.widget = &a_widget,
                             .path = a_widget.GetObject().Path(),
                             .rect = shown,
                             .label = label,
                             .textClipped = label && !label->Text().empty() && IsTextClipped(*label, bounds, a_around),
                             .tappable = IsTappable(a_widget, shown.Center())});
    }
    // Children are visited even when the widget itself is out of view, since they may stick out of
    // it. If it clips, its empty rectangle leaves them nothing to show.
    if (a_widget.Clips()) a_around = {shown, a_around.alpha, true};
    for (const Ref<Widget>& child : a_widget.Children()) Collect(*child, a_around, o_visible);
}

} // namespace

std::vector<VisibleWidget> VisibleWidgets() {
    Canvases& canvases = EngineState<Canvases>();
    canvases.Settle();
    std::vector<VisibleWidget> visible;
    for (const Canvas* canvas : canvases.OnScreen()) Collect(canvas->Root(), {{{0, 0}, Screen::Size()}}, visible);
    return visible;
}

} // namespace Platform
