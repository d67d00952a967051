/*
 * Connects owners and handles to the scheduler, which holds the fibers. An owner knows its fibers
 * as a chain from the newest to older ones.
 */
#include "platform/core/TaskOwner.h"

#include "platform/core/EngineState.h"
#include "platform/core/Scheduler.h"

namespace Platform {

TaskHandle::operator bool() const {
    return static_cast<bool>(m_fiber);
}

void TaskHandle::Stop() {
    if (Fiber* fiber = m_fiber.Get()) EngineState<Scheduler>().Stop(*fiber);
}

int TaskOwner::LiveTaskCount() {
    return EngineState<Scheduler>().FiberCount();
}

void TaskOwner::StopFibers(bool a_routinesOnly) {
    Fiber* fiber = m_newestFiber;
    while (fiber) {
        if (a_routinesOnly && !fiber->m_isRoutine) {
            fiber = fiber->m_older;
            continue;
        }
        EngineState<Scheduler>().Stop(*fiber);
        // Stopping a fiber can change the chain, so the walk starts again from the newest rather
        // than following a pointer that may be gone.
        fiber = m_newestFiber;
    }
}

void TaskOwner::CloseToTasks() {
    // Set first, so that a task started while the others are being stopped is refused.
    m_closed = true;
    StopTasks();
}

TaskHandle TaskOwner::Launch(std::coroutine_handle<> a_coroutine, bool a_isRoutine) {
    TaskHandle handle;
    // The task has already released its coroutine, so the frame would leak if it were not
    // destroyed here.
    if (m_closed)
        a_coroutine.destroy();
    else
        handle.m_fiber = EngineState<Scheduler>().Launch(std::make_unique<Fiber>(a_coroutine, *this, a_isRoutine));
    return handle;
}

} // namespace Platform
