/*
 * Counts down in OnUpdate and reports each change of state through SwitchState, which also enables
 * the component only while it runs.
 */
#include "game/flow/level/Timer.h"

namespace Qelvar {

REGISTER_COMPONENT(Timer)

void Timer::Go(float a_seconds, float a_speedUpSeconds) {
    m_remainedTime = a_seconds - a_speedUpSeconds;
    m_timeInSeconds = a_seconds;
    SwitchState(ETimerState::RUNNING);
}

void Timer::Restart(float a_seconds) {
    m_remainedTime = m_timeInSeconds = a_seconds;
    // A running timer just gets its new time, without another RUNNING event.
    if (!IsRunning()) SwitchState(ETimerState::RUNNING);
}

void Timer::OnUpdate(float a_deltaTime) {
    m_remainedTime -= a_deltaTime;
    if (m_remainedTime <= 0) SwitchState(ETimerState::FINISHED);
}

void Timer::SwitchState(ETimerState a_state) {
    if (m_state == a_state) return Log::Error("Already in state: {0}", EnumName(a_state));
    // Set before the event is raised, so a listener may start the timer again from its handler.
    m_state = a_state;
    SetEnabled(IsRunning());
    StateChangeEvent(a_state);
}

} // namespace Qelvar
