/*
 * Measures a finger's tilt from a centre that is set on the press and dragged along.
 * `m_pressPosition` doubles as the held flag, and all ways of letting go end in `Release`.
 */
#include "platform/ui/Joystick.h"

#include "platform/ui/HitTest.h"

namespace Platform {

REGISTER_COMPONENT(Joystick)

void Joystick::OnCreate() {
    Widget::Of(GetObject());
    // Read before `Release`, which moves the base back to it.
    if (m_base) m_restPosition = m_base->AnchoredPosition();
    Release();
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::OnFocus(bool a_focused) {
    if (!a_focused) Release();
}

void Joystick::OnUpdate(float /*a_deltaTime*/) {
    // Tests where the press began, since the finger may have left the widget by now.
    if (m_pressPosition && IsCovered(Widget::Of(GetObject()), *m_pressPosition)) Release();
}

void Joystick::OnPointerDown(const Pointer& a_pointer) {
    m_pressPosition = a_pointer.position;
    m_center = Widget::Of(GetObject()).ScreenToLocal(a_pointer.position);
    // Needs the two values above: without a press position it returns at once, and with the centre
    // under the finger the tilt starts at 0.
    OnPointerMove(a_pointer);
}

void Joystick::OnPointerMove(const Pointer& a_pointer) {
    if (!IsHeld()) return;
    const Vec2 finger = Widget::Of(GetObject()).ScreenToLocal(a_pointer.position);
    Vec2 tilt = (finger - m_center) / m_radius;
    if (SqrLength(tilt) > 1) {
        tilt = Normalized(tilt);
        // With a radius of 130 and the centre at 0, a finger at 260 pulls the centre to 130.
        m_center = finger - tilt * m_radius;
    }
    // Within the dead zone the direction is 0, though the knob still follows the finger.
    m_direction = glm::length(tilt) > m_deadZone ? tilt : Vec2(0);

    if (m_base) m_base->GetTransform().SetLocalPosition({m_center, 0});
    Show(tilt, 1);
}

void Joystick::OnPointerUp(const Pointer& /*a_pointer*/) {
    Release();
}

void Joystick::Release() {
    m_pressPosition.reset();
    m_direction = Vec2(0);
    if (m_base) m_base->SetAnchoredPosition(m_restPosition);
    Show(Vec2(0), m_idleAlpha);
}

void Joystick::Show(Vec2 a_tilt, float a_alpha) {
    if (m_knob) m_knob->SetAnchoredPosition(a_tilt * m_radius);
    if (CanvasGroup* group = m_base ? m_base->GetComponent<CanvasGroup>() : nullptr) group->SetAlpha(a_alpha);
}

} // namespace Platform
