/*
 * Registers itself with its widget on creation, and fades by a tween that writes `m_alpha`, which
 * drawing reads afresh.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/Widget.h"

namespace Platform {

REGISTER_COMPONENT(CanvasGroup)

Tween CanvasGroup::Fade(float a_to, float a_seconds) {
    return Tween::Property(
        *this, [this] { return m_alpha; }, a_to, a_seconds, [this](float a_alpha) { m_alpha = a_alpha; });
}

void CanvasGroup::OnCreate() {
    Widget::Of(GetObject()).m_group = this;
}

} // namespace Platform
