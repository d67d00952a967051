#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace Platform {

class Fiber;

/// A started task. It is false once the task has ended or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;

    explicit operator bool() const;

    /// A task that is stopped while it runs goes on to its next wait, and ends there.
    void Stop();

private:
    friend class TaskOwner;

    Ref<Fiber> m_fiber;
};

/// Something that coroutines can belong to. The first step of one runs inside the call that starts it.
class TaskOwner : public Tracked {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() override { StopTasks(); }

    /// Runs until it ends or this owner is destroyed. An owner that is already destroyed starts nothing.
    template <class T>
    TaskHandle StartTask(Task<T> a_task) {
        return Launch(a_task.Release(), false);
    }

    /// Stops tasks and routines alike.
    void StopTasks() { StopFibers(false); }

    static int LiveTaskCount();

protected:
    template <class T>
    TaskHandle LaunchRoutine(Task<T> a_task) {
        return Launch(a_task.Release(), true);
    }

    void StopFibers(bool a_routinesOnly);

    /// Stops everything, and starts nothing from now on.
    void CloseToTasks();

private:
    friend class Fiber;

    TaskHandle Launch(std::coroutine_handle<> a_coroutine, bool a_isRoutine);

    Fiber* m_newestFiber = nullptr;
    bool m_closed = false;
};

} // namespace Platform
