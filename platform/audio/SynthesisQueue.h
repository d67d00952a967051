#pragma once

#include "platform/audio/Mixer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

namespace Platform {

/// A thread that makes waveforms in the order asked for. Those not begun when it ends are never made.
class SynthesisQueue {
public:
    FutureWaveform Add(std::function<Waveform()> a_synthesis);

private:
    void Work(const std::stop_token& a_stop);

    std::mutex m_mutex;
    std::condition_variable_any m_added;
    std::deque<std::packaged_task<Waveform()>> m_jobs;
    std::jthread m_thread{std::bind_front(&SynthesisQueue::Work, this)};
};

} // namespace Platform
