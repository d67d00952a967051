/*
 * Draws a tab as open or not and reports its own type when tapped. Refresh is given the type of
 * the open page, and the tab works out its look by comparing that with its own.
 */
#include "game/ui/lobby/honors/UILobbyHonorsPanelTab.h"

#include "framework/core/Lists.h"
#include "platform/tween/Tween.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyHonorsPanelTab)

namespace {

constexpr float ScaleSeconds = 0.5F;

} // namespace

void UILobbyHonorsPanelTab::Refresh(EType a_activeTab) const {
    const bool active = a_activeTab == m_type;
    const int look = active ? 0 : 1;
    // Ends a scaling still running from an earlier change, which would otherwise compete with the
    // new one.
    Tween::KillAll(GetTransform());
    Tween::Scale(GetTransform(), Vec3(ExtensionMethods::GetSafe(m_scales, look)), ScaleSeconds);
    m_title->SetColor(ExtensionMethods::GetSafe(m_colors, look));
    m_background->SetColor(ExtensionMethods::GetSafe(m_backgroundColors, look));
    m_icon->SetGrey(!active);
}

void UILobbyHonorsPanelTab::OnButtonClick() {
    if (m_clickCallback) m_clickCallback(m_type);
}

} // namespace Qelvar
