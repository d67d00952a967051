#pragma once

#include "game/Game.h"

namespace Qelvar {

/// A countdown in scaled time. It enables itself only while it runs, so that a crowd's idle timers cost nothing.
class Timer : public Component {
public:
    enum class ETimerState { NONE, RUNNING, STOP, FINISHED };
    NESTED_ENUM_NAMES(ETimerState, NONE, RUNNING, STOP, FINISHED)

    Event<ETimerState> e_onTimerStateChange;

    /// Starts or resumes. `a_speedUpSeconds` is the part that has already passed.
    void Go(float a_seconds, float a_speedUpSeconds);
    /// From the full time, also while it runs.
    void Restart(float a_seconds);
    /// Keeps the remaining time.
    void Stop() { SwitchState(ETimerState::STOP); }

    ETimerState CurrentState() const { return m_state; }
    bool IsRunning() const { return m_state == ETimerState::RUNNING; }
    /// Below 0 once a frame has overshot.
    float RemainedTime() const { return m_remainedTime; }
    /// From 0 to 1, and a little above after an overshoot.
    float ElapsedPercent() const { return m_timeInSeconds > 0 ? 1 - m_remainedTime / m_timeInSeconds : 1; }

protected:
    virtual void StateChangeEvent(ETimerState a_state) { e_onTimerStateChange.Raise(a_state); }

private:
    void OnCreate() override { SetEnabled(IsRunning()); }
    void OnUpdate(float a_deltaTime) override;
    void SwitchState(ETimerState a_state);

    ETimerState m_state = ETimerState::NONE;
    float m_remainedTime = 9999;
    float m_timeInSeconds = 10;

    AUTHORED_FIELDS(Timer, Component)
};

} // namespace Qelvar
