/*
 * Works out the size and place of a widget from its slot, margins, anchor and content, and passes
 * the result down the tree. Setters and state changes mostly just invalidate the canvas, and
 * reading a size or screen rectangle settles it first. CollectChildren links parents and children;
 * Place then sizes a widget and calls Resize, which places the children directly or through the
 * layout group. A position is an offset from `m_home`, the spot that the layout chose, and
 * movement written straight to the transform is noticed and respected.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMath.h"

namespace Platform {

REGISTER_COMPONENT(Widget)

Widget& Widget::Of(Object& a_object) {
    Widget* widget = a_object.GetComponent<Widget>();
    return widget ? *widget : a_object.AddComponent<Widget>();
}

Vec2 Widget::AnchoredPosition() const {
    return WasMovedDirectly() ? Vec2(GetTransform().LocalPosition()) - m_home.value_or(Vec2(0)) : m_position;
}

void Widget::SetAnchoredPosition(Vec2 a_position) {
    m_position = a_position;
    MoveTransform();
}

Tween Widget::TweenAnchoredPosition(Vec2 a_to, float a_seconds) {
    return Tween::Property(
        GetTransform(), [this] { return AnchoredPosition(); }, a_to, a_seconds,
        [this](Vec2 a_position) { SetAnchoredPosition(a_position); });
}

void Widget::SetSize(Vec2 a_size) {
    if (std::exchange(m_size, a_size) != a_size) InvalidateLayout();
}

void Widget::SetRegion(const Rect& a_region) {
    const Vec4 region(a_region.min, a_region.max);
    if (std::exchange(m_region, region) != region) InvalidateLayout();
}

void Widget::Settle() const {
    if (Canvas* canvas = GetCanvas()) canvas->Settle();
}

Vec2 Widget::Size() const {
    Settle();
    return m_laidOutSize;
}

Rect Widget::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || canvas->Space() != ECanvasSpace::SCREEN) return {};
    Settle();
    const Rect bounds = UprightBounds(CanvasMatrix(), LocalRect());
    return {Canvas::CanvasToScreen(bounds.min), Canvas::CanvasToScreen(bounds.max)};
}

Vec2 Widget::ScreenToLocal(Vec2 a_pixel) const {
    // A widget scaled to nothing has no inverse, so each pixel then maps to its origin.
    return Untransformed(CanvasMatrix(), Canvas::ScreenToCanvas(a_pixel)).value_or(Vec2(0));
}

Canvas* Widget::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

const CanvasGroup* Widget::Group() const {
    const CanvasGroup* group = m_group.Get();
    return group && group->IsEnabled() ? group : nullptr;
}

Mat4 Widget::LocalMatrix() const {
    const Transform& transform = GetTransform();
    Mat4 matrix = glm::mat4_cast(transform.LocalRotation());
    // Only the plane matters here: depth is left unscaled and the z of the position is dropped.
    matrix[0] *= transform.LocalScale().x;
    matrix[1] *= transform.LocalScale().y;
    matrix[3] = Vec4(Vec2(transform.LocalPosition()), 0, 1);
    return matrix;
}

void Widget::OnCreate() {
    GetObject().SetInterface(true);
}

void Widget::OnEnable() {
    InvalidateTree();
}

void Widget::OnDisable() {
    InvalidateTree();
}

void Widget::OnHierarchyChanged() {
    // The old parent may belong to another canvas, so its tree is invalidated as well as the new
    // one. The home was measured in the old parent and means nothing in the new.
    if (m_parent && &m_parent->GetObject() != GetObject().Parent()) {
        m_parent->InvalidateTree();
        m_parent = nullptr;
        m_home.reset();
    }
    InvalidateTree();
}

void Widget::InvalidateLayout() const {
    // An inactive widget takes no part in the layout. InvalidateTree has no such check, because
    // OnDisable must still get through.
    if (Canvas* canvas = IsActiveAndEnabled() ? GetCanvas() : nullptr) canvas->InvalidateLayout();
}

void Widget::InvalidateTree() const {
    if (Canvas* canvas = GetCanvas()) canvas->InvalidateTree();
}

void Widget::CollectChildren() {
    m_children.clear();
    for (Object* child : GetObject().Children()) {
        // A child with its own canvas is left out of this tree, as is a branch without any widget.
        if (!child->IsActive() || child->GetComponent<Canvas>() || !child->GetComponentInChildren<Widget>()) continue;
        // An object that only groups widgets gets one that fills this.
        Widget& widget = Of(*child);
        // A disabled widget takes everything beneath it out of the tree.
        if (!widget.IsEnabled()) continue;
        widget.m_parent = this;
        m_children.emplace_back(&widget);
        widget.CollectChildren();
    }
}

bool Widget::Fits(int a_axis) const {
    return m_fit == EFit::BOTH || m_fit == (a_axis == 0 ? EFit::WIDTH : EFit::HEIGHT);
}

LayoutGroup* Widget::ActiveLayout() const {
    LayoutGroup* layout = m_layout.Get();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

// Empty means that the widget takes the length it is given. For a fitted widget `m_size` is a
// minimum: with 100 set, content of 160 gives 160 and content of 60 gives 100.
std::optional<float> Widget::Wanted(int a_axis, float a_width) const {
    if (Stretches(a_axis)) return std::nullopt;
    if (!Fits(a_axis)) return m_size[a_axis];

    float length = m_size[a_axis];
    if (const LayoutGroup* layout = ActiveLayout()) length = std::max(length, layout->ContentLength(a_axis, a_width));
    for (const Ref<Graphic>& graphic : m_graphics)
        length = std::max(length, graphic->ContentLength(a_axis, a_width).value_or(0));
    return length;
}

float Widget::WidthIn(float a_room) const {
    const float width = Wanted(0, a_room).value_or(a_room);
    // A fitted widget is held to its room, so 500 wanted in 300 gives 300. Under a parent that
    // clips it keeps its 500, which lets scrolled content be wider than the view.
    const bool limited = Fits(0) && a_room > 0 && !(m_parent && m_parent->m_clips);
    return std::max(limited ? std::min(width, a_room) : width, 0.0F);
}

float Widget::OuterLength(int a_axis, float a_slotWidth) const {
    const Vec2 margins = InsetTotals(m_margin);
    const float room = a_slotWidth - margins.x;
    // The width is returned without the limit of WidthIn, so that a row can see how far its
    // members exceed it. A height is measured at the limited width, at which the text will wrap. A
    // stretching widget counts only its margins.
    return Wanted(a_axis, a_axis == 0 ? room : WidthIn(room)).value_or(0) + margins[a_axis];
}

void Widget::Place(const Rect& a_slot, bool a_byLayout) {
    const Rect region = Region();
    const Rect area =
        Inset({a_slot.min + a_slot.Size() * region.min, a_slot.min + a_slot.Size() * region.max}, m_margin);
    // The width must be settled first, as the height of wrapped text follows from it.
    const float width = WidthIn(area.Size().x);
    const Vec2 size(width, std::max(Wanted(1, width).value_or(area.Size().y), 0.0F));
    const Vec2 home = Anchored(size, m_anchor, area).min + size * m_pivot;

    // Runs before `m_home` is replaced, as it needs the old one: a transform moved to 130 with its
    // home at 100 gives an offset of 30, and a new home at 200 then puts it at 230. In a layout
    // slot such a move is dropped and the widget returns to its place.
    if (!a_byLayout && WasMovedDirectly()) m_position = Vec2(GetTransform().LocalPosition()) - m_home.value_or(home);
    m_home = home;
    MoveTransform();
    Resize(size);
}

void Widget::Resize(Vec2 a_size) {
    m_laidOutSize = a_size;
    for (const Ref<Graphic>& graphic : m_graphics)
        if (graphic && graphic->IsEnabled()) graphic->OnLaidOut();
    const LayoutGroup* layout = ActiveLayout();
    if (layout) layout->PlaceChildren();
    // With an active layout, only the children that ignore it are placed here; the others already
    // have their slots.
    for (const Ref<Widget>& child : m_children)
        if (!layout || child->m_ignoresLayout) child->Place(LocalRect(), false);
}

bool Widget::WasMovedDirectly() const {
    // An exact comparison will do, because `m_placedAt` holds the very value that MoveTransform
    // last wrote or found.
    return Vec2(GetTransform().LocalPosition()) != m_placedAt;
}

void Widget::MoveTransform() {
    Transform& transform = GetTransform();
    // Before the first layout there is no home, so the transform stays where it is and the offset
    // waits in `m_position`.
    m_placedAt = m_home ? *m_home + m_position : Vec2(transform.LocalPosition());
    if (WasMovedDirectly()) transform.SetLocalPosition({m_placedAt, 0});
}

Mat4 Widget::CanvasMatrix() const {
    // A widget without a parent counts as the origin of the canvas, so its own transform is left
    // out.
    return m_parent ? m_parent->CanvasMatrix() * LocalMatrix() : Mat4(1);
}

} // namespace Platform
