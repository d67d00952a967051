#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace Platform {

/// A bar that shows a value in a range: `m_fill` covers that share of its parent, from the left.
class Slider final : public Component {
public:
    float Value() const { return m_value; }
    /// Clamped to the range.
    void SetValue(float a_value);
    Tween TweenValue(float a_to, float a_seconds);

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    void SetRange(float a_min, float a_max);
    /// From 0 to 1; 0 in an empty range.
    float Share() const;

private:
    void OnCreate() override;
    void ShowValue();

    Ref<Widget> m_fill;
    /// Optional: rides on the end of the fill.
    Ref<Widget> m_handle;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;

    AUTHORED_FIELDS(Slider, Component, m_fill, m_handle, m_min, m_max, m_value)
};

} // namespace Platform
