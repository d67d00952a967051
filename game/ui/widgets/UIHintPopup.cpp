#include "game/ui/widgets/UIHintPopup.h"

#include "platform/ui/Widget.h"

namespace Qelvar {

REGISTER_COMPONENT(UIHintPopup)

void UIHintPopup::ShowAt(const Transform& a_target) {
    m_hideRoutine.Stop();
    GetObject().SetAsLastSibling();
    m_showHide->Show(true);
    // The layout must know where the bubble rests before it is moved from there.
    Widget::Of(GetObject()).Settle();
    m_showHide->GetTransform().SetPosition(a_target.Position());
    KeepBubbleInside(a_target.Position());
    // A task, so that a bubble whose page is closed meanwhile is gone when the page opens again.
    m_hideRoutine = StartTask(HideRoutine());
}

void UIHintPopup::Hide() {
    m_hideRoutine.Stop();
    m_showHide->Hide(true);
}

void UIHintPopup::KeepBubbleInside(Vec3 a_tip) const {
    if (!m_bubble) return;
    const Rect room = Widget::Of(GetObject()).LocalRect();
    const float slack = std::max(room.Size().x - m_bubble->Size().x, 0.0F) / 2;
    const float offCentre = GetTransform().ToLocal(a_tip).x - room.Center().x;
    m_bubble->SetAnchoredPosition({std::clamp(offCentre, -slack, slack) - offCentre, m_bubble->AnchoredPosition().y});
}

Task<> UIHintPopup::HideRoutine() {
    co_await RealSeconds(m_showDuration);
    Hide();
}

} // namespace Qelvar
