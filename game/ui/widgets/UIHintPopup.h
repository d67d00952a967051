#pragma once

#include "framework/ui-kit/UIShowHideElement.h"
#include "game/Game.h"

namespace Qelvar {

/// The base of speech bubbles that explain what was tapped, and go away by themselves.
class UIHintPopup : public Component {
protected:
    /// Opens at the target, or moves there, for the whole duration.
    void ShowAt(const Transform& a_target);
    void Hide();

private:
    void OnStart() override { m_showHide->Hide(false); }
    void KeepBubbleInside(Vec3 a_tip) const;
    Task<> HideRoutine();

    Ref<UIShowHideElement> m_showHide;
    /// Optional: a child of `m_showHide` that is moved sideways to stay within this object's widget.
    Ref<Widget> m_bubble;
    /// Real seconds.
    float m_showDuration = 2;

    TaskHandle m_hideRoutine;

    AUTHORED_FIELDS(UIHintPopup, Component, m_showHide, m_bubble, m_showDuration)
};

} // namespace Qelvar
