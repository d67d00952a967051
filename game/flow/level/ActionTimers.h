#pragma once

#include "game/flow/level/Timer.h"

namespace Qelvar {

/// A level's two countdowns: the main one over its duration, and the sub-timer over the time to the next boss.
class ActionTimers final : public Component {
public:
    Event<Timer::ETimerState> e_onTimerStateChange;
    Event<Timer::ETimerState> e_onSubTimerStateChange;

    /// Without subdivisions the sub-timer never runs.
    void BeginPlay(float a_duration, int a_subDivisions);
    void EndPlay() { ToggleSubsToTimers(false); }

    /// On resumes it where it stopped.
    void ToggleMainTimer(bool a_on);
    /// On starts a fresh interval.
    void ToggleSubTimer(bool a_on);

    Timer::ETimerState MainTimerState() const { return m_timer->CurrentState(); }
    float MainTimerRemainedTime() const { return m_timer->RemainedTime(); }
    float MainTimerElapsedPercent() const { return m_timer->ElapsedPercent(); }

private:
    void ToggleSubsToTimers(bool a_on);
    void OnTimerStateChange(Timer::ETimerState a_state) { e_onTimerStateChange.Raise(a_state); }
    void OnSubTimerStateChange(Timer::ETimerState a_state) { e_onSubTimerStateChange.Raise(a_state); }

    Ref<Timer> m_timer;
    Ref<Timer> m_subTimer;
    float m_timerDuration = 1;
    float m_subTimerDuration = 1;

    AUTHORED_FIELDS(ActionTimers, Component, m_timer, m_subTimer)
};

} // namespace Qelvar
