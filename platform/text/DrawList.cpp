/*
 * Records what is to be drawn as plain items, each with a copy of the transform, clip and depth
 * test in force when it was added. The public Add methods refuse what the paint makes invisible
 * and settle the final rectangle, then the private Add drops what misses the clip. Clips and
 * bounds are compared in normalised device coordinates, so items under different transforms can
 * share a clip.
 */
#include "platform/text/DrawList.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/text/Sprite.h"

namespace Platform {
namespace {

const Rect WholeTarget{Vec2(-1), Vec2(1)};

/// The upright bounds of a rectangle in normalised device coordinates; empty when it is behind the camera.
Rect DeviceBounds(const Rect& a_rect, const Mat4& a_transform) {
    // Starts inside out, so that the first corner in front sets both ends.
    Rect bounds{Vec2(Unbounded), Vec2(-Unbounded)};
    int cornersBehind = 0;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec4 point = a_transform * Vec4(a_rect.At(corner), 0, 1);
        if (point.w <= 0) {
            ++cornersBehind;
            continue;
        }
        bounds.min = glm::min(bounds.min, Vec2(point) / point.w);
        bounds.max = glm::max(bounds.max, Vec2(point) / point.w);
    }
    // With some corners behind the camera, the others do not bound what is visible, so the whole
    // target is assumed rather than risk dropping something in view.
    return cornersBehind == 0 || cornersBehind == 4 ? bounds : WholeTarget;
}

bool Shows(const Rect& a_rect, const Paint& a_paint) {
    return !a_rect.IsEmpty() && a_paint.tint.a > 0 && (a_paint.fill == EFill::NONE || a_paint.fillAmount > 0);
}

} // namespace

Mat4 DrawList::ScreenTransform(const Rect& a_canvas) {
    Mat4 transform = glm::ortho(a_canvas.min.x, a_canvas.max.x, a_canvas.min.y, a_canvas.max.y);
    // Flattened, so that an element turned about x or y never leaves the depth range.
    transform[2][2] = 0;
    return transform;
}

void DrawList::PushClip(const Rect& a_rect) {
    // Each entry is already narrowed by those below it, so the last one alone is the current clip
    // and popping restores the one before. A later SetTransform does not move it.
    m_clips.push_back(CurrentClip().Intersection(DeviceBounds(a_rect, m_transform)));
}

void DrawList::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

Rect DrawList::CurrentClip() const {
    return m_clips.empty() ? WholeTarget : m_clips.back();
}

template <class Content>
void DrawList::Add(Content&& a_content, const Rect& a_rect, float a_overhang) {
    const Rect clip = CurrentClip();
    // The overhang widens only this test; the item keeps its own rectangle.
    if (DeviceBounds(a_rect.Grown(a_overhang), m_transform).Intersection(clip).IsEmpty()) return;
    m_items.push_back({std::forward<Content>(a_content), a_rect, m_transform, clip, m_depthTest});
}

void DrawList::AddShape(const Rect& a_rect, const ShapePaint& a_paint) {
    if (Shows(a_rect, a_paint)) Add(a_paint, a_rect);
}

void DrawList::AddImage(const Sprite& a_sprite, const Rect& a_rect, const ImagePaint& a_paint) {
    if (!Shows(a_rect, a_paint)) return;
    Add(ImageItem{&a_sprite, a_paint}, a_paint.keepAspect ? a_sprite.FittedInto(a_rect) : a_rect);
}

void DrawList::AddText(std::shared_ptr<const TextLayout> a_layout, const Rect& a_box, const TextPaint& a_paint) {
    if (!a_layout || a_paint.color.a <= 0) return;
    // The anchor shares out the spare room: a block 40 wide in a box of 100 starts at 30 with an
    // anchor of 0.5. A block larger than its box sticks out by the same rule.
    const Vec2 corner = a_box.min + (a_box.Size() - a_layout->size) * a_layout->anchor;
    const Rect block{corner, corner + a_layout->size};
    // Outline and shadow leave the block by at most TextPaint::Reach of the font size, which half
    // of it covers. It is read here because the layout is moved away below.
    const float overhang = a_layout->fontSize / 2;
    Add(TextItem{std::move(a_layout), a_paint}, block, overhang);
}

void DrawList::AddPicture(std::string_view a_name, const Rect& a_rect, const Paint& a_paint) {
    if (Shows(a_rect, a_paint)) Add(PictureItem{std::string(a_name), a_paint}, a_rect);
}

void DrawList::Clear() {
    m_items.clear();
    // Clips still open go too, so a forgotten PopClip cannot narrow the next filling.
    m_clips.clear();
    m_transform = Mat4(1);
    m_depthTest = false;
}

} // namespace Platform
