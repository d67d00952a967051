/*
 * Passes jobs from callers to one worker thread; futures carry the waveforms, or what a synthesis
 * threw, back.
 */
#include "platform/audio/SynthesisQueue.h"

namespace Platform {

FutureWaveform SynthesisQueue::Add(std::function<Waveform()> a_synthesis) {
    const std::scoped_lock lock(m_mutex);
    // The lock is still held, so the woken thread finds the job already queued.
    m_added.notify_one();
    return m_jobs.emplace_back(std::move(a_synthesis)).get_future();
}

void SynthesisQueue::Work(const std::stop_token& a_stop) {
    std::unique_lock lock(m_mutex);
    while (m_added.wait(lock, a_stop, [this] { return !m_jobs.empty(); }) && !a_stop.stop_requested()) {
        std::packaged_task<Waveform()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Lets Add go on while a synthesis runs.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Platform
