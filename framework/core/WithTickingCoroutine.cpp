/*
 * Starts and stops a routine that calls TickRoutine at a fixed interval after a first delay.
 */
#include "framework/core/WithTickingCoroutine.h"

namespace Corvel {

void WithTickingCoroutine::ToggleTickCoroutine(bool bRun, float InitialDelayInSec) {
    InitialDelayTimeInSec = InitialDelayInSec;
    if (bRun && TickCoroutineHandle) {
        Log::Error("Coroutine is already running!");
        return;
    }

    // The loop tests this flag after each wait, so it has to be set before the routine starts.
    bTickCoroutineIsRunning = bRun;
    if (bRun) {
        TickDelta = Seconds(TickDeltaTimeInSec);
        TickCoroutineHandle = StartRoutine(TickCoroutine());
    } else {
        TickCoroutineHandle.Stop();
    }
}

Task<> WithTickingCoroutine::TickCoroutine() {
    co_await Seconds(InitialDelayTimeInSec);
    while (bTickCoroutineIsRunning) {
        TickRoutine();
        co_await TickDelta;
    }
}

} // namespace Corvel
