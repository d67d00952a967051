/*
 * Holds a value in a range and shows it through the regions of the fill and handle; setting the
 * value or the range, tweening and creation all pass through SetValue, which clamps and then
 * shows.
 */
#include "platform/ui/Slider.h"

namespace Platform {

REGISTER_COMPONENT(Slider)

void Slider::SetValue(float a_value) {
    // Unlike std::clamp, this allows a maximum below the minimum: the value is then the minimum,
    // as it is for NaN.
    m_value = a_value > m_min ? std::min(a_value, std::max(m_min, m_max)) : m_min;
    ShowValue();
}

Tween Slider::TweenValue(float a_to, float a_seconds) {
    return Tween::Property(
        *this, [this] { return m_value; }, a_to, a_seconds, [this](float a_value) { SetValue(a_value); });
}

void Slider::SetRange(float a_min, float a_max) {
    m_min = a_min;
    m_max = a_max;
    SetValue(m_value);
}

float Slider::Share() const {
    return InverseLerp(m_min, m_max, m_value);
}

void Slider::OnCreate() {
    Widget::Of(GetObject());
    SetValue(m_value);
}

void Slider::ShowValue() {
    const float share = Share();
    if (m_fill) m_fill->SetRegion({{0, 0}, {share, 1}});
    if (m_handle) m_handle->SetRegion({{share, 0}, {share, 1}});
}

} // namespace Platform
