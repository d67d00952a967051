/*
 * Joins its widget's list of graphics on creation, and reports changed content to the layout and
 * to `Canvases`.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Widget.h"

namespace Platform {

Tween Graphic::Fade(float a_to, float a_seconds) {
    return Tween::Property(
        *this, [this] { return m_color.a; }, a_to, a_seconds, [this](float a_alpha) { SetAlpha(a_alpha); });
}

Widget& Graphic::GetWidget() const {
    return Widget::Of(GetObject());
}

void Graphic::OnCreate() {
    GetWidget().m_graphics.emplace_back(this);
}

void Graphic::ContentChanged() {
    const Widget* widget = GetComponent<Widget>();
    // Only a widget that fits its content needs a new layout; the others just get the notice
    // below.
    if (widget && widget->m_fit != EFit::NONE) widget->InvalidateLayout();
    EngineState<Canvases>().MarkChanged(*this);
}

} // namespace Platform
