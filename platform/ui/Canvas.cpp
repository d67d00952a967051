/*
 * Converts between pixels and canvas units, and lays widgets out late: invalidating sets flags and
 * queues the canvas, and `Canvases` settles the queue afterwards.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Widget.h"

namespace Platform {

REGISTER_COMPONENT(Canvas)

float Canvas::PixelsPerUnit() {
    // A screen of 1080 x 2400 gives min(1, 1.25) = 1, so the canvas is 1080 x 2400 units. The
    // floor of one pixel keeps the divisor above zero.
    const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / DesignSize;
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::ScreenToCanvas(Vec2 a_pixel) {
    return (a_pixel - Screen::Size() * 0.5F) / PixelsPerUnit();
}

Vec2 Canvas::CanvasToScreen(Vec2 a_point) {
    return a_point * PixelsPerUnit() + Screen::Size() * 0.5F;
}

Vec2 Canvas::Size() const {
    return m_space == ECanvasSpace::SCREEN ? Screen::Size() / PixelsPerUnit() : Root().Size();
}

Widget& Canvas::Root() const {
    if (!m_root) m_root = &Widget::Of(GetObject());
    return *m_root;
}

void Canvas::InvalidateLayout() {
    // The flag queues it once, however often it is invalidated.
    if (IsActiveAndEnabled() && !std::exchange(m_layoutStale, true)) EngineState<Canvases>().MarkStale(*this);
}

void Canvas::InvalidateTree() {
    m_treeStale = true;
    InvalidateLayout();
}

void Canvas::Settle() {
    if (!m_layoutStale) return;
    Widget& root = Root();
    if (m_treeStale) root.CollectChildren();
    // Cleared before the layout, so that an invalidation during it queues the canvas again.
    m_treeStale = m_layoutStale = false;

    if (m_space == ECanvasSpace::SCREEN) return root.Resize(Size());
    // Width first, since the height wanted depends on it.
    const float width = root.WidthIn(0);
    root.Resize({width, root.Wanted(1, width).value_or(0)});
}

void Canvas::OnCreate() {
    Root();
}

void Canvas::OnEnable() {
    EngineState<Canvases>().Add(*this);
    InvalidateTree();
}

void Canvas::OnDisable() {
    EngineState<Canvases>().Remove(*this);
    // The queue may still hold this canvas; with the flag down, `Settle` passes it over.
    m_layoutStale = false;
}

} // namespace Platform
