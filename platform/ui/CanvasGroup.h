#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {

/// Fades, or shuts off from input, a widget and everything under it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float a_alpha) { m_alpha = a_alpha; }
    Tween Fade(float a_to, float a_seconds);

    /// False: presses are still swallowed, but nothing hears of them.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool a_interactable) { m_interactable = a_interactable; }
    /// False: presses go through to whatever lies behind.
    bool TakesPointer() const { return m_takesPointer; }

private:
    void OnCreate() override;

    float m_alpha = 1;
    bool m_interactable = true;
    bool m_takesPointer = true;

    AUTHORED_FIELDS(CanvasGroup, Component, m_alpha, m_interactable, m_takesPointer)
};

} // namespace Platform
