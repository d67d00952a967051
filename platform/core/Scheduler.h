#pragma once

#include "platform/core/Fiber.h"
#include "platform/core/Ref.h"
#include "platform/core/Waits.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

/// Owns every fiber and resumes each when its wait is over. Callers use `TaskOwner` and the waits instead.
class Scheduler final : public Tracked {
public:
    Scheduler();
    ~Scheduler() override;

    /// Runs the first step. The result is absent when that was also the last.
    Ref<Fiber> Launch(std::unique_ptr<Fiber> a_fiber);
    void Stop(Fiber& a_fiber);
    void Park(std::coroutine_handle<> a_coroutine, Wait a_wait);
    int FiberCount() const { return static_cast<int>(m_fibers.size()); }

private:
    struct Sleeper {
        double due;
        std::uint64_t order;
        std::uint64_t parkedFrame;
        Ref<Fiber> fiber;
    };
    using Queue = std::vector<Sleeper>;

    /// The running fiber, and when the timed wait that woke it was due.
    struct Turn {
        Fiber* fiber = nullptr;
        const Queue* wokenFrom = nullptr;
        double due = 0;
    };

    void Resume(Turn a_turn);
    void Free(Fiber& a_fiber);
    void FinishLoads();
    void FinishWaits();
    void WakeNextFrame(Queue& a_queue);
    void WakeDue(Queue& a_heap, double a_now);
    void WakeBatch(const Queue& a_source);

    std::vector<std::unique_ptr<Fiber>> m_fibers;
    Queue m_frameWaits;
    Queue m_loadWaits;
    Queue m_scaledHeap;
    Queue m_realHeap;
    Queue m_batch;
    Turn m_turn;
    std::uint64_t m_parkCount = 0;
};

} // namespace Platform
