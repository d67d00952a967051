#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Widget.h"

#include <optional>

namespace Platform {

/// A stick that appears wherever a finger lands on its widget. It belongs to that finger, and lets go on release, on
/// focus loss and when something that blocks the pointer covers it.
class Joystick final : public Component, public PointerHandler {
public:
    /// Of length 0 to 1, with Y up.
    Vec2 Direction() const { return m_direction; }
    bool IsHeld() const { return m_pressPosition.has_value(); }
    /// The canvas units that a finger travels for a full tilt.
    float Radius() const { return m_radius; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFocus(bool a_focused) override;
    void OnUpdate(float a_deltaTime) override;
    void OnPointerDown(const Pointer& a_pointer) override;
    void OnPointerMove(const Pointer& a_pointer) override;
    void OnPointerUp(const Pointer& a_pointer) override;

    void Release();
    void Show(Vec2 a_tilt, float a_alpha);

    /// A child, and a child of that; both optional.
    Ref<Widget> m_base;
    Ref<Widget> m_knob;
    float m_radius = 130;
    /// The share of the radius within which it gives no direction.
    float m_deadZone = 0.1F;
    /// Of the canvas group on the base while nothing holds it.
    float m_idleAlpha = 0.4F;

    Vec2 m_restPosition{0};
    /// In screen pixels; absent while nothing holds it.
    std::optional<Vec2> m_pressPosition;
    /// In its own space. It trails a finger that goes beyond the radius, so that turning back answers at once.
    Vec2 m_center{0};
    Vec2 m_direction{0};

    AUTHORED_FIELDS(Joystick, Component, m_base, m_knob, m_radius, m_deadZone, m_idleAlpha)
};

} // namespace Platform
