#pragma once

#include "platform/core/Tracked.h"

#include <coroutine>
#include <cstddef>

namespace Platform {

class TaskOwner;

/// A started task together with the tasks that it awaits. The scheduler owns it; its `TaskOwner` lists it.
class Fiber final : public Tracked {
public:
    Fiber(std::coroutine_handle<> a_root, TaskOwner& a_owner, bool a_isRoutine);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber() override;

    /// Turns its handles false and takes it off its owner's list.
    void Disown();
    bool IsDisowned() const { return !m_owner; }

private:
    friend class Scheduler;
    friend class TaskOwner;

    std::coroutine_handle<> m_root;
    std::coroutine_handle<> m_suspended;
    TaskOwner* m_owner;
    Fiber* m_older = nullptr;
    Fiber* m_newer = nullptr;
    std::size_t m_index = 0;
    bool m_isRoutine;
    bool m_running = false;
};

} // namespace Platform
