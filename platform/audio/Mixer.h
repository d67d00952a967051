#pragma once

#include "platform/audio/Waveform.h"

#include <cstdint>
#include <future>
#include <mutex>
#include <span>
#include <vector>

namespace Platform {

/// A waveform that may still be in the making.
using FutureWaveform = std::shared_future<Waveform>;

/// Sums what is playing and holds the sum below full scale. `Mix` may run on another thread than the rest.
class Mixer {
public:
    static constexpr std::size_t MostOneShots = 32;

    /// Names the source that a voice belongs to.
    using SourceId = std::uint64_t;

    enum class ERole { ONE_SHOT, CLIP, LOOP };

    struct Setting {
        float volume = 1;
        float pitch = 1;
    };

    /// The voice begins once its waveform is ready. One one-shot too many fades out the oldest.
    void Start(SourceId a_source, ERole a_role, FutureWaveform a_waveform, Setting a_setting);
    void Adjust(SourceId a_source, Setting a_setting);
    /// Both fade out over a few milliseconds. `StopClip` spares the one-shots.
    void StopClip(SourceId a_source);
    void StopAll(SourceId a_source);
    /// While paused the output is silent and every voice keeps its place.
    void SetPaused(bool a_paused);

    void Mix(std::span<StereoSample> o_samples);

private:
    struct Voice {
        SourceId source = 0;
        ERole role = ERole::ONE_SHOT;
        FutureWaveform waveform;
        Setting setting;
        float gain = 0;
        double position = 0;
        bool stopping = false;
    };

    /// Adds the voice to `m_sum`; false when it has ended.
    bool Add(Voice& a_voice);

    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<float> m_sum;
    float m_limiterGain = 1;
    bool m_paused = false;
};

} // namespace Platform
