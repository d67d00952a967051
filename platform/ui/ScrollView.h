#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Widget.h"

#include <optional>

namespace Platform {

/// Clips to its widget and lets a drag slide `m_content` along one axis, with inertia and elastic ends. The content is
/// a child anchored at the LEFT of a horizontal view or the TOP of a vertical one, and usually fits its own children.
class ScrollView : public Component, public PointerHandler, public DragHandler {
public:
    /// 0 at the left or top and 1 at the other end; beyond those while it is pulled past an end.
    float Position() const;
    /// Also stops it gliding.
    void SetPosition(float a_position);
    Tween TweenPosition(float a_to, float a_seconds);

    /// Gives the new position, at most once a frame and in the first frame after it is enabled.
    Event<float> e_onValueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;

    void OnPointerDown(const Pointer& a_pointer) override;
    void OnDragBegin(const Pointer& a_pointer) override;
    void OnDrag(const Pointer& a_pointer) override;
    void OnDragEnd(const Pointer& a_pointer) override;
    void OnWheel(float a_notches) override;

private:
    void OnLateUpdate(float a_deltaTime) override;

    /// How far the content can travel.
    float Range() const;
    /// A screen pixel along the axis, in the direction in which the offset grows.
    float Along(Vec2 a_pixel) const;
    void Glide(float a_seconds);

    Ref<Widget> m_content;
    bool m_horizontal = false;
    bool m_inertia = true;

    /// Canvas units from the start.
    float m_offset = 0;
    float m_lastOffset = 0;
    float m_velocity = 0;
    /// While dragged: the offset less the pointer's place along the axis.
    std::optional<float> m_grip;
    /// Applied late in the frame, when the content has its size.
    std::optional<float> m_pendingPosition;
    std::optional<float> m_reportedPosition;

    AUTHORED_FIELDS(ScrollView, Component, m_content, m_horizontal, m_inertia)
};

} // namespace Platform
