/*
 * Drives a main and a sub-timer and passes their state changes on through its own events.
 * BeginPlay must come before either toggle, since it sets the durations they use.
 */
#include "game/flow/level/ActionTimers.h"

namespace Qelvar {

REGISTER_COMPONENT(ActionTimers)

void ActionTimers::BeginPlay(float a_duration, int a_subDivisions) {
    // Subscribed before Go, so that listeners also hear the first RUNNING.
    ToggleSubsToTimers(true);
    m_timerDuration = a_duration;
    m_timer->Go(a_duration, 0);
    if (a_subDivisions <= 0) return;
    // A duration of 300 with 3 subdivisions gives intervals of 100 seconds.
    m_subTimerDuration = a_duration / static_cast<float>(a_subDivisions);
    ToggleSubTimer(true);
}

void ActionTimers::ToggleMainTimer(bool a_on) {
    // Hands Go the time already passed: 60 seconds with 45 remaining resumes with 15 passed.
    if (a_on)
        m_timer->Go(m_timerDuration, m_timerDuration - m_timer->RemainedTime());
    else
        m_timer->Stop();
}

void ActionTimers::ToggleSubTimer(bool a_on) {
    if (a_on)
        m_subTimer->Go(m_subTimerDuration, 0);
    else
        m_subTimer->Stop();
}

void ActionTimers::ToggleSubsToTimers(bool a_on) {
    if (m_timer) m_timer->e_onTimerStateChange.Toggle(a_on, this, &ActionTimers::OnTimerStateChange);
    if (m_subTimer) m_subTimer->e_onTimerStateChange.Toggle(a_on, this, &ActionTimers::OnSubTimerStateChange);
}

} // namespace Qelvar
