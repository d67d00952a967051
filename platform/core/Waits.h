#pragma once

#include "platform/core/Task.h"
#include "platform/core/TaskOwner.h"

namespace Platform {

/// What a task awaits to give up the frame. None of them ends in the frame in which it began.
struct [[nodiscard]] Wait : std::suspend_always {
    enum class EKind { Frame, Load, ScaledTime, RealTime };

    void await_suspend(std::coroutine_handle<> a_coroutine) const;

    EKind kind;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {{}, Wait::EKind::Frame};
}

/// Scaled time: never ends while the game is paused. Waits in a row do not drift, whatever the frame rate.
inline Wait Seconds(float a_seconds) {
    return {{}, Wait::EKind::ScaledTime, a_seconds};
}

inline Wait RealSeconds(float a_seconds) {
    return {{}, Wait::EKind::RealTime, a_seconds};
}

/// Ends with the next frame's finished loads.
inline Wait LoadTime() {
    return {{}, Wait::EKind::Load};
}

/// Asks at once and then every frame.
template <class Condition>
Task<> Until(Condition a_condition) {
    while (!a_condition()) co_await NextFrame();
}

/// Waits for a task that has another owner, until it ends or is stopped.
inline Task<> Finished(TaskHandle a_task) {
    while (a_task) co_await NextFrame();
}

} // namespace Platform
