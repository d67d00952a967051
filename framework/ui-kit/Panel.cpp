/*
 * Guards the opening and closing of a window with two flags. Each request sets one and calls its
 * start hook, and the matching finish hook clears it.
 */
#include "framework/ui-kit/Panel.h"

namespace Corvel {

void Panel::Show() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsShowingAnim = true;
    m_isPanelShown = true;
    OnShowStart();
}

void Panel::Close() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsClosingAnim = true;
    OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) {
    PanelCloseStartCallback = std::move(a_closeStart);
    PanelCloseFinishCallback = std::move(a_closeFinish);
}

// An override has to reach this base version, or the flag stays set and later calls of Show and
// Close are dropped.
void Panel::OnShowFinish() {
    IsShowingAnim = false;
}

void Panel::OnCloseStart() {
    if (PanelCloseStartCallback) PanelCloseStartCallback(*this);
}

void Panel::OnCloseFinish() {
    IsClosingAnim = false;
    m_isPanelShown = false;
    if (PanelCloseFinishCallback) PanelCloseFinishCallback(*this, IsDeleteOnClose());
}

} // namespace Corvel
