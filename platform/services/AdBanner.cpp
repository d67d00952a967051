/*
 * Changes the tip by real time and refits the strip every frame, holding the reserved space at the
 * bottom of the screen until the component is disabled.
 */
#include "platform/services/AdBanner.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Platform {

REGISTER_COMPONENT(AdBanner)

void AdBanner::SetTips(std::vector<AdTexts::Tip> a_tips) {
    m_tips = std::move(a_tips);
    ShowTip();
}

void AdBanner::OnEnable() {
    FitToScreen();
}

void AdBanner::OnDisable() {
    Screen::ReserveBottom(0);
}

void AdBanner::OnUpdate(float) {
    FitToScreen();
    m_tipAge += Time::RealDelta();
    if (m_tipAge >= m_secondsPerTip) {
        m_tipAge = 0;
        // Grows without a reset; `ShowTip` wraps it, so a shorter list from `SetTips` stays in
        // range.
        ++m_tipIndex;
        ShowTip();
    }
    // The nearer end of the tip's time sets the fade: with the default times, 0.15 s after a
    // change or before the next one gives half opacity. The text thus changes while invisible.
    m_text->SetAlpha(InverseLerp(0, m_fadeSeconds, std::min(m_tipAge, m_secondsPerTip - m_tipAge)));
}

void AdBanner::FitToScreen() {
    Screen::ReserveBottom(m_height * Canvas::PixelsPerUnit());
    const float height = Screen::SafeArea().min.y / Canvas::PixelsPerUnit();
    if (std::exchange(m_stripHeight, height) != height) m_strip->SetSize({0, height});
}

void AdBanner::ShowTip() {
    if (!m_tips.empty()) m_text->SetText(m_tips[m_tipIndex % m_tips.size()].text);
}

} // namespace Platform
