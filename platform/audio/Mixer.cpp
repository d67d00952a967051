/*
 * Keeps a list of voices that callers add to and mark, and that Mix plays and prunes, all under
 * one mutex. Stopping a voice only sets a flag; Add then slides its gain to zero and reports the
 * end, upon which Mix erases it. The summed voices pass through a limiter whose gain carries over
 * from one call to the next.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Leaves some room below full scale, so that the limited sum fits the 16-bit samples.
constexpr float Ceiling = 0.89f * StereoSample::FullScale;
/// Both for each sample: the limiter lets go in about 0.2 s, and a volume changes in 10 ms, which makes no click.
constexpr float LimiterRecovery = 1 / (0.2f * SampleRate);
constexpr float GainSlope = 1 / (0.01f * SampleRate);

} // namespace

void Mixer::Start(SourceId a_source, ERole a_role, FutureWaveform a_waveform, Setting a_setting) {
    const std::scoped_lock lock(m_mutex);
    // A one-shot asked for during a pause is dropped, while clips and loops are kept and begin
    // afterwards.
    if (m_paused && a_role == ERole::ONE_SHOT) return;
    m_voices.push_back({a_source, a_role, std::move(a_waveform), a_setting, a_setting.volume});
    // Voices are appended and erased in order, so the first match is the oldest. Those already
    // fading don't count, so one call has at most one to retire.
    const auto oneShot = [](const Voice& a_voice) { return a_voice.role == ERole::ONE_SHOT && !a_voice.stopping; };
    if (std::cmp_greater(std::ranges::count_if(m_voices, oneShot), MostOneShots))
        std::ranges::find_if(m_voices, oneShot)->stopping = true;
}

void Mixer::Adjust(SourceId a_source, Setting a_setting) {
    const std::scoped_lock lock(m_mutex);
    for (Voice& voice : m_voices)
        if (voice.source == a_source) voice.setting = a_setting;
}

void Mixer::StopClip(SourceId a_source) {
    const std::scoped_lock lock(m_mutex);
    for (Voice& voice : m_voices)
        if (voice.source == a_source && voice.role != ERole::ONE_SHOT) voice.stopping = true;
}

void Mixer::StopAll(SourceId a_source) {
    const std::scoped_lock lock(m_mutex);
    for (Voice& voice : m_voices)
        if (voice.source == a_source) voice.stopping = true;
}

void Mixer::SetPaused(bool a_paused) {
    const std::scoped_lock lock(m_mutex);
    m_paused = a_paused;
}

void Mixer::Mix(std::span<StereoSample> o_samples) {
    const std::scoped_lock lock(m_mutex);
    m_sum.assign(2 * o_samples.size(), 0);
    // Skipped while paused: the sum stays zero and no position moves, nor does a fade.
    if (!m_paused) std::erase_if(m_voices, [this](Voice& a_voice) { return !Add(a_voice); });

    for (std::size_t i = 0; i < o_samples.size(); ++i) {
        const float left = m_sum[2 * i], right = m_sum[2 * i + 1];
        // At most 1, and 0.5 when the louder side is at twice the ceiling. Both sides share the
        // gain, which preserves the balance between them.
        const float allowed = Ceiling / std::max({std::abs(left), std::abs(right), Ceiling});
        // Drops at once to what is allowed but climbs back by a small factor per sample.
        m_limiterGain = std::min(m_limiterGain * (1 + LimiterRecovery), allowed);
        o_samples[i] = {static_cast<std::int16_t>(left * m_limiterGain),
                        static_cast<std::int16_t>(right * m_limiterGain)};
    }
}

bool Mixer::Add(Voice& a_voice) {
    // A voice that is stopped before its waveform is ready goes without a sound. A deferred future
    // does not report a timeout, so `get` below runs its synthesis right here.
    if (a_voice.waveform.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return !a_voice.stopping;
    const Waveform& waveform = a_voice.waveform.get();
    const auto size = static_cast<double>(waveform.size());
    const float volume = a_voice.stopping ? 0 : a_voice.setting.volume;

    for (std::size_t i = 0; i < m_sum.size(); i += 2) {
        if (a_voice.position >= size) {
            // The test for an empty waveform also keeps `fmod` from dividing by zero.
            if (a_voice.role != ERole::LOOP || waveform.empty()) return false;
            // Keeps the fraction, so the loop stays in time: position 100.4 of 100 samples becomes
            // 0.4.
            a_voice.position = std::fmod(a_voice.position, size);
        }
        const auto index = static_cast<std::size_t>(a_voice.position);
        const auto between = static_cast<float>(a_voice.position - static_cast<double>(index));
        // The last sample blends into the first, which lets a loop pass its seam smoothly.
        const StereoSample from = waveform[index], to = waveform[index + 1 < waveform.size() ? index + 1 : 0];
        a_voice.gain += std::clamp(volume - a_voice.gain, -GainSlope, GainSlope);
        m_sum[i] += a_voice.gain * std::lerp(float(from.left), float(to.left), between);
        m_sum[i + 1] += a_voice.gain * std::lerp(float(from.right), float(to.right), between);
        a_voice.position += a_voice.setting.pitch;
    }
    // The clamped step lands exactly on zero, so a fading voice does reach its end.
    return !a_voice.stopping || a_voice.gain > 0;
}

} // namespace Platform
