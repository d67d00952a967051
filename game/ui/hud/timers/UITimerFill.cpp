/*
 * Copies a running timer's elapsed share into the image on update, and empties the image when the
 * subscribed timer changes state.
 */
#include "game/ui/hud/timers/UITimerFill.h"

namespace Qelvar {

void UITimerFill::ToggleSubsToTimer(bool a_on) {
    if (!m_timer) return Log::Error("Unable to find ProductionProcess component in parent");
    m_timer->e_onTimerStateChange.Toggle(a_on, this, &UITimerFill::OnTimerEvent);
    if (a_on) Fill().SetFillAmount(0);
}

void UITimerFill::OnUpdate(float /*a_deltaTime*/) {
    if (m_timer && m_timer->IsRunning()) Fill().SetFillAmount(m_timer->ElapsedPercent());
}

} // namespace Qelvar
