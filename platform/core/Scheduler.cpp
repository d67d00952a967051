/*
 * Runs coroutines as fibers, each resumed until its next wait. Awaiting a `Wait` parks the running
 * fiber, which `m_turn` names, in the queue or heap for its kind. The engine's Loads and Waits
 * phases move what is ready into `m_batch` and resume it from there, so fibers can park again
 * meanwhile.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <tuple>

namespace Platform {

namespace {

/// Sixty float deltas of 1/60 must count as a second.
constexpr double Tolerance = 1e-5;

// The standard heaps keep the greatest on top, so "later" as the order puts the earliest due
// there, and the first parked among equals.
constexpr auto Later = [](const auto& a_left, const auto& a_right) {
    return std::tie(a_left.due, a_left.order) > std::tie(a_right.due, a_right.order);
};

} // namespace

void Wait::await_suspend(std::coroutine_handle<> a_coroutine) const {
    EngineState<Scheduler>().Park(a_coroutine, *this);
}

Scheduler::Scheduler() {
    Engine::Phase(EPhase::Loads).Add(this, &Scheduler::FinishLoads);
    Engine::Phase(EPhase::Waits).Add(this, &Scheduler::FinishWaits);
}

Scheduler::~Scheduler() {
    while (!m_fibers.empty()) Free(*m_fibers.back());
}

Ref<Fiber> Scheduler::Launch(std::unique_ptr<Fiber> a_fiber) {
    const Ref fiber = a_fiber.get();
    a_fiber->m_index = m_fibers.size();
    m_fibers.push_back(std::move(a_fiber));
    // Runs up to the first wait at once; a fiber that finishes here is freed, and the returned
    // `Ref` is already absent.
    Resume({fiber.Get()});
    return fiber;
}

void Scheduler::Stop(Fiber& a_fiber) {
    // A running coroutine cannot be destroyed under itself, so `Resume` frees it once it suspends.
    if (a_fiber.m_running)
        a_fiber.Disown();
    else
        Free(a_fiber);
}

void Scheduler::Park(std::coroutine_handle<> a_coroutine, Wait a_wait) {
    m_turn.fiber->m_suspended = a_coroutine;
    Sleeper sleeper{0, ++m_parkCount, Time::Frame(), m_turn.fiber};
    if (a_wait.kind == Wait::EKind::Frame) return m_frameWaits.push_back(sleeper);
    if (a_wait.kind == Wait::EKind::Load) return m_loadWaits.push_back(sleeper);

    const bool real = a_wait.kind == Wait::EKind::RealTime;
    Queue& heap = real ? m_realHeap : m_scaledHeap;
    const double now = real ? Time::RealNow() : Time::Now();
    // Counting from when the last wait was due, not from the frame that noticed, keeps a period exact.
    const double begin = m_turn.wokenFrom == &heap ? m_turn.due : now;
    // A wait due at 10.0 but noticed at 10.02, followed by one of 1 second, is due at 11.0. After
    // a long frame the due time is raised to now.
    sleeper.due = std::max(now, begin + a_wait.seconds);
    heap.push_back(sleeper);
    std::ranges::push_heap(heap, Later);
}

void Scheduler::Resume(Turn a_turn) {
    Fiber& fiber = *a_turn.fiber;
    // Turns nest when a fiber launches another, so the outer one is put back afterwards.
    const Turn outer = std::exchange(m_turn, a_turn);
    fiber.m_running = true;
    fiber.m_suspended.resume();
    fiber.m_running = false;
    m_turn = outer;
    if (fiber.IsDisowned() || fiber.m_root.done()) Free(fiber);
}

void Scheduler::Free(Fiber& a_fiber) {
    // The list is whole again before the coroutine's locals are destroyed, since they may stop other fibers.
    const std::size_t index = a_fiber.m_index;
    m_fibers.back()->m_index = index;
    std::swap(m_fibers[index], m_fibers.back());
    const std::unique_ptr<Fiber> freed = std::move(m_fibers.back());
    m_fibers.pop_back();
}

void Scheduler::FinishLoads() {
    WakeNextFrame(m_loadWaits);
}

void Scheduler::FinishWaits() {
    WakeNextFrame(m_frameWaits);
    if (Time::Delta() > 0) WakeDue(m_scaledHeap, Time::Now());
    WakeDue(m_realHeap, Time::RealNow());
}

void Scheduler::WakeNextFrame(Queue& a_queue) {
    // Sleepers are appended in frame order, so those parked this frame form the tail and stay.
    const auto fresh = std::ranges::find(a_queue, Time::Frame(), &Sleeper::parkedFrame);
    m_batch.assign(a_queue.begin(), fresh);
    a_queue.erase(a_queue.begin(), fresh);
    WakeBatch(a_queue);
}

void Scheduler::WakeDue(Queue& a_heap, double a_now) {
    m_batch.clear();
    while (!a_heap.empty() && a_heap.front().due <= a_now + Tolerance) {
        std::ranges::pop_heap(a_heap, Later);
        m_batch.push_back(a_heap.back());
        a_heap.pop_back();
    }
    // Sleepers parked this frame go back, so even a zero wait lasts until a later frame. Doing so
    // inside the loop above would pop them again endlessly.
    std::erase_if(m_batch, [&a_heap](const Sleeper& a_sleeper) {
        if (a_sleeper.parkedFrame != Time::Frame()) return false;
        a_heap.push_back(a_sleeper);
        std::ranges::push_heap(a_heap, Later);
        return true;
    });
    WakeBatch(a_heap);
}

void Scheduler::WakeBatch(const Queue& a_source) {
    // A fiber freed by an earlier one in the batch resolves to null here.
    for (const Sleeper& sleeper : m_batch)
        if (Fiber* fiber = sleeper.fiber.Get()) Resume({fiber, &a_source, sleeper.due});
}

} // namespace Platform
