#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Anchor.h"

#include <optional>
#include <span>
#include <vector>

namespace Platform {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;

/// The sides of a widget that take the size of its content: its layout group's children, or its text. A fitted
/// width is no less than `m_size`, and no more than there is room for, except directly inside a widget that clips.
enum class EFit { NONE, WIDTH, HEIGHT, BOTH };
ENUM_NAMES(EFit, NONE, WIDTH, HEIGHT, BOTH)

/// A rectangle of the interface, in canvas units with Y up.
///
/// It is given an area: its parent's rectangle, or its slot in the parent's layout group, less `m_margin`. It sits at
/// `m_anchor` of that area, moved by `m_position`, and a side of `m_size` that is 0 stretches across the area. So `{}`
/// fills the parent and `{"m_anchor": "TOP", "m_size": [0, 120]}` is a bar along its top.
///
/// The transform is at the rectangle's centre unless `m_pivot` says otherwise. It may be scaled, turned and moved like
/// any other. Every other interface component adds a widget to its object when there is none.
class Widget final : public Component {
public:
    /// The object's widget, added if need be.
    static Widget& Of(Object& a_object);

    /// The offset from where the anchor alone would put it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 a_position);
    /// The tween belongs to the transform, like those that scale it.
    Tween TweenAnchoredPosition(Vec2 a_to, float a_seconds);

    void SetSize(Vec2 a_size);
    /// The part of the parent that counts as its area, in shares from (0, 0) at the bottom left to (1, 1).
    Rect Region() const { return {{m_region[0], m_region[1]}, {m_region[2], m_region[3]}}; }
    void SetRegion(const Rect& a_region);

    /// Lays the canvas out now if anything in it has changed; that otherwise happens at the end of the frame. Call it
    /// before reading the transforms of widgets that were just made. Only active widgets are laid out.
    void Settle() const;
    /// The laid-out size, settled first.
    Vec2 Size() const;
    /// The rectangle round the pivot, as last laid out.
    Rect LocalRect() const { return {-m_pivot * m_laidOutSize, (1.0F - m_pivot) * m_laidOutSize}; }
    /// The upright bounds in screen pixels; empty off a screen canvas.
    Rect ScreenRect() const;
    /// A screen pixel in this widget's own space.
    Vec2 ScreenToLocal(Vec2 a_pixel) const;
    /// The nearest canvas at or above it, or null.
    Canvas* GetCanvas() const;
    /// Its side along the axis takes the size of its content.
    bool Fits(int a_axis) const;

    /// Whether it swallows presses even with nothing to handle them, as a dimmer does.
    bool BlocksPointer() const { return m_blocksPointer; }
    /// How far outside the rectangle a press still counts.
    float TouchMargin() const { return m_touchMargin; }
    /// Whether its descendants are drawn and pressed only inside it.
    bool Clips() const { return m_clips; }
    void SetClips(bool a_clips) { m_clips = a_clips; }

    /// The active child widgets, back to front, as last laid out.
    std::span<const Ref<Widget>> Children() const { return m_children; }
    std::span<const Ref<Graphic>> Graphics() const { return m_graphics; }
    /// Its enabled canvas group, or null.
    const CanvasGroup* Group() const;
    /// From its own space to its parent's.
    Mat4 LocalMatrix() const;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class LayoutGroup;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    void InvalidateLayout() const;
    void InvalidateTree() const;
    void CollectChildren();
    bool Stretches(int a_axis) const { return !Fits(a_axis) && m_size[a_axis] <= 0; }
    LayoutGroup* ActiveLayout() const;
    /// The length that it asks for along an axis, margins excluded; nothing when it stretches.
    std::optional<float> Wanted(int a_axis, float a_width) const;
    float WidthIn(float a_room) const;
    /// What it takes of a slot `a_slotWidth` wide along an axis, margins included.
    float OuterLength(int a_axis, float a_slotWidth) const;
    void Place(const Rect& a_slot, bool a_byLayout);
    void Resize(Vec2 a_size);
    bool WasMovedDirectly() const;
    void MoveTransform();
    Mat4 CanvasMatrix() const;

    EAnchor m_anchor = EAnchor::CENTER;
    Vec2 m_position{0};
    Vec2 m_size{0};
    Insets m_margin{0};
    Vec4 m_region{0, 0, 1, 1};
    Vec2 m_pivot{0.5F};
    EFit m_fit = EFit::NONE;
    bool m_ignoresLayout = false;
    bool m_clips = false;
    bool m_blocksPointer = false;
    float m_touchMargin = 0;

    Vec2 m_laidOutSize{0};
    /// Where the pivot is in the parent at an anchored position of zero; absent before the first layout.
    std::optional<Vec2> m_home;
    /// The transform's local position as this widget left it, which shows when something else has moved it.
    Vec2 m_placedAt{0};
    /// The widget that last listed it as a child.
    Ref<Widget> m_parent;
    std::vector<Ref<Widget>> m_children;
    std::vector<Ref<Graphic>> m_graphics;
    Ref<CanvasGroup> m_group;
    Ref<LayoutGroup> m_layout;

    AUTHORED_FIELDS(Widget, Component, m_anchor, m_position, m_size, m_margin, m_region, m_pivot, m_fit,
                    m_ignoresLayout, m_clips, m_blocksPointer, m_touchMargin)
};

} // namespace Platform
