/*
 * Scrolls content by a single offset, which runs from 0 to Range() and goes beyond while the
 * content is pulled past an end. The pointer, wheel and position calls only change the offset,
 * velocity, grip or pending position; OnLateUpdate turns them into the content's place once a
 * frame and raises the event. A set grip means that a drag is under way, and holds Glide off until
 * OnDragEnd clears it.
 */
#include "platform/ui/ScrollView.h"

namespace Platform {

REGISTER_COMPONENT(ScrollView)

namespace {

/// Each is the rate, per second, of an exponential decay.
constexpr float GlideFriction = 3;
constexpr float OvershootFriction = 30;
constexpr float SpringBack = 12;
constexpr float VelocitySmoothing = 20;

constexpr float RestingSpeed = 8;
constexpr float PullResistance = 0.4F;
constexpr float WheelStep = 140;

float Remaining(float a_rate, float a_seconds) {
    return std::exp(-a_rate * a_seconds);
}

} // namespace

float ScrollView::Position() const {
    // A position that was set but not yet applied is read back as it is, so a getter straight
    // after SetPosition agrees with it.
    if (m_pendingPosition) return *m_pendingPosition;
    const float range = Range();
    return range > 0 ? m_offset / range : 0;
}

void ScrollView::SetPosition(float a_position) {
    m_velocity = 0;
    m_pendingPosition = a_position;
}

Tween ScrollView::TweenPosition(float a_to, float a_seconds) {
    return Tween::Property(
        *this, [this] { return Position(); }, a_to, a_seconds, [this](float a_position) { SetPosition(a_position); });
}

void ScrollView::OnCreate() {
    Widget::Of(GetObject()).SetClips(true);
}

void ScrollView::OnEnable() {
    m_velocity = 0;
    m_reportedPosition.reset();
}

void ScrollView::OnLateUpdate(float /*a_deltaTime*/) {
    if (!m_content) return;
    const float seconds = Time::RealDelta();
    if (m_pendingPosition) {
        m_offset = *m_pendingPosition * Range();
        m_pendingPosition.reset();
    } else if (!m_grip) {
        Glide(seconds);
    } else if (m_inertia && seconds > 0) {
        // The speed of the drag is smoothed for the release: after 0.05 seconds about 37% of the
        // old value is left and 63% is the latest speed. Without inertia the velocity stays at 0
        // from the start of the drag, so nothing glides.
        m_velocity = std::lerp((m_offset - m_lastOffset) / seconds, m_velocity, Remaining(VelocitySmoothing, seconds));
    }
    m_lastOffset = m_offset;
    m_content->SetAnchoredPosition(m_horizontal ? Vec2(-m_offset, 0) : Vec2(0, m_offset));

    const float position = Position();
    // An empty optional differs from any number, so the reset in OnEnable forces a report.
    if (std::exchange(m_reportedPosition, position) != position) e_onValueChanged.Raise(position);
}

void ScrollView::OnPointerDown(const Pointer& /*a_pointer*/) {
    m_velocity = 0;
}

void ScrollView::OnDragBegin(const Pointer& a_pointer) {
    m_velocity = 0;
    const float inRange = std::clamp(m_offset, 0.0F, Range());
    // Undoes the resistance of OnDrag, so content caught past an end does not jump: 40 units
    // beyond it stand for a pull of 100. Taking the press position makes the travel before the
    // drag count too.
    m_grip = inRange + (m_offset - inRange) / PullResistance - Along(a_pointer.pressPosition);
}

void ScrollView::OnDrag(const Pointer& a_pointer) {
    if (!m_grip) return;
    const float pulled = *m_grip + Along(a_pointer.position);
    const float inRange = std::clamp(pulled, 0.0F, Range());
    m_offset = inRange + (pulled - inRange) * PullResistance;
}

void ScrollView::OnDragEnd(const Pointer& /*a_pointer*/) {
    m_grip.reset();
}

void ScrollView::OnWheel(float a_notches) {
    if (m_horizontal || m_grip) return;
    m_velocity = 0;
    // One notch towards the user takes an offset of 300 to 440. The wheel never pulls past an end.
    m_offset = std::clamp(m_offset - a_notches * WheelStep, 0.0F, Range());
}

float ScrollView::Range() const {
    if (!m_content) return 0;
    const Vec2 excess = m_content->Size() - Widget::Of(GetObject()).Size();
    return std::max(m_horizontal ? excess.x : excess.y, 0.0F);
}

float ScrollView::Along(Vec2 a_pixel) const {
    const Vec2 local = Widget::Of(GetObject()).ScreenToLocal(a_pixel);
    // The offset grows as the finger moves left or up, while local x grows to the right.
    return m_horizontal ? -local.x : local.y;
}

void ScrollView::Glide(float a_seconds) {
    const float range = Range();
    const float friction = m_offset < 0 || m_offset > range ? OvershootFriction : GlideFriction;
    const float kept = Remaining(friction, a_seconds);
    // This is the exact distance under exponential decay, so it does not depend on the frame rate:
    // a speed of 600 at friction 3 would cover 200 units in all.
    m_offset += m_velocity * (1 - kept) / friction;
    m_velocity = std::abs(m_velocity * kept) < RestingSpeed ? 0 : m_velocity * kept;

    const float inRange = std::clamp(m_offset, 0.0F, range);
    const float overshoot = (m_offset - inRange) * Remaining(SpringBack, a_seconds);
    // The decay alone would never quite arrive, so the last half unit is dropped.
    m_offset = std::abs(overshoot) < 0.5F ? inRange : inRange + overshoot;
}

} // namespace Platform
