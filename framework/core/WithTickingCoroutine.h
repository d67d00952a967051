#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Base of components that do periodic work, in scaled time.
class WithTickingCoroutine : public Component {
public:
    float InitialDelayTimeInSec = 0;
    /// A change counts from the next start.
    float TickDeltaTimeInSec = 1;

    /// The first tick comes after the delay, and never inside this call.
    void ToggleTickCoroutine(bool bRun, float InitialDelayInSec = 0);

protected:
    virtual void TickRoutine() {}

private:
    Task<> TickCoroutine();

    TaskHandle TickCoroutineHandle;
    Wait TickDelta = NextFrame();
    bool bTickCoroutineIsRunning = false;

    AUTHORED_FIELDS(WithTickingCoroutine, Component, InitialDelayTimeInSec, TickDeltaTimeInSec)
};

} // namespace Corvel
