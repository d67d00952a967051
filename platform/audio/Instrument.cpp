/*
 * Renders a note sample by sample into a mono buffer. Advance gives the pitch as cycles per
 * sample, the oscillators turn that into a wave, the filters shape it and the envelope scales it.
 * Pitch, level and cutoff are refreshed at intervals, while phases and filter states move on with
 * each sample, so samples must be made in order. The envelope divides by the track's attack, decay
 * and release, which must be above 0.
 */
#include "platform/audio/Instrument.h"

#include "platform/audio/Waveform.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Platform {
namespace {

// Stays below half the sample rate, where the tangent in Filter::Tune would go to infinity.
constexpr float HighestHz = 0.45f * SampleRate;
constexpr float VibratoHz = 5.5f;
constexpr float VibratoOnset = 0.25f;
/// Pitch, filter and decay move slowly enough to be worked out once in this many samples.
constexpr std::size_t ControlInterval = 8;

/// Falls from 1 to 1/100 in `a_time`.
float Fall(float a_now, float a_time) {
    // exp(-4.6) is about 0.01, hence the hundredth at `a_time`. The floor of -30 stops the result
    // from shrinking into denormal numbers.
    return std::exp(std::max(-4.6f * a_now / a_time, -30.0f));
}

class Oscillator {
public:
    Oscillator(EWave a_wave, std::uint32_t a_seed) : m_wave(a_wave), m_noise(a_seed) {}

    /// `a_advance` and `a_shift` are in cycles.
    float Next(float a_advance, float a_shift) {
        // The shift bends this sample's phase alone and is not stored, so modulation cannot make
        // the pitch drift.
        const float phase = Wrap(m_phase + a_shift);
        m_phase = Wrap(m_phase + a_advance);
        switch (m_wave) {
        case EWave::SINE: return std::sin(2 * Pi * phase);
        // Starts at 0 like the sine: phase 0 gives 0, 0.25 gives 1 and 0.75 gives -1.
        case EWave::TRIANGLE: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        // Two saws half a cycle apart differ by a constant between their jumps: at phase 0.25 it
        // is 0.5 - (-0.5) = 1. The square thus inherits the rounded edges.
        case EWave::SQUARE: return Saw(Wrap(phase + 0.5f), a_advance) - Saw(phase, a_advance);
        case EWave::SAW: return Saw(phase, a_advance);
        // The generator yields 1 to 2^31 - 2, which this scales to between -1 and 1. Pitch has no
        // effect on noise.
        case EWave::NOISE: return static_cast<float>(m_noise()) * 0x1p-30f - 1;
        }
        return 0;
    }

private:
    static float Wrap(float a_phase) { return a_phase - std::floor(a_phase); }

    /// The jump is rounded off over two samples; a sharp one would alias.
    static float Saw(float a_phase, float a_advance) {
        // `a_advance` must be above 0. With 0.1, phase 0.05 gives `after` = 0.5 and so -0.9 + 0.25
        // = -0.65; at the jump itself the result is 0.
        const float after = std::max(1 - a_phase / a_advance, 0.0f);
        const float before = std::max(1 - (1 - a_phase) / a_advance, 0.0f);
        return 2 * a_phase - 1 + after * after - before * before;
    }

    EWave m_wave;
    std::minstd_rand m_noise;
    float m_phase = 0;
};

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    void Tune(float a_hz, float a_resonance) {
        m_frequency = std::tan(Pi * std::clamp(a_hz, 10.0f, HighestHz) / SampleRate);
        m_damping = 1 / a_resonance + m_frequency;
        // Solves for the high-pass output in one step, although that output depends on the band
        // and low outputs of the same sample.
        m_scale = 1 / (1 + m_frequency * m_damping);
    }

    float HighPass(float a_input) {
        // The order matters: `high` needs both old states, `band` needs `high`, and the low output
        // needs `band`.
        const float high = (a_input - m_damping * m_bandState - m_lowState) * m_scale;
        const float band = m_frequency * high + m_bandState;
        m_bandState = band + m_frequency * high;
        m_low = m_frequency * band + m_lowState;
        m_lowState = m_low + m_frequency * band;
        return high;
    }

    float LowPass(float a_input) {
        // One step yields both outputs, so a filter must be stepped once per sample, through one
        // of the two methods.
        HighPass(a_input);
        return m_low;
    }

private:
    float m_frequency = 0, m_damping = 0, m_scale = 0;
    float m_bandState = 0, m_lowState = 0, m_low = 0;
};

/// Cycles for each sample at `a_now` seconds into the note.
float Advance(const SoundTrack& a_track, float a_hz, float a_now) {
    const float vibrato = a_track.vibrato * std::min(a_now / VibratoOnset, 1.0f) * std::sin(2 * Pi * VibratoHz * a_now);
    // Sweep and vibrato are in semitones: a sweep of 12 starts an octave up and is 0.12 semitones
    // off after `sweepTime`.
    const float hz = a_hz * std::exp2((a_track.sweep * Fall(a_now, a_track.sweepTime) + vibrato) / 12);
    return std::clamp(hz, 1.0f, HighestHz) / SampleRate;
}

} // namespace

std::vector<float> RenderNote(const SoundTrack& a_track, float a_hz, float a_held, std::uint32_t a_noiseSeed) {
    const float length = a_held + a_track.release;
    std::vector<float> samples(static_cast<std::size_t>(length * SampleRate));
    Oscillator first(a_track.wave, a_noiseSeed), second(a_track.wave, ~a_noiseSeed), modulator(EWave::SINE, 1);
    Filter lowPass, highPass;
    highPass.Tune(a_track.highpass, 0.7f);
    const float detuning = std::exp2(a_track.detune / 12);

    float advance = 0, level = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float now = static_cast<float>(i) / SampleRate;
        // True for the first sample, so `advance` is set before an oscillator divides by it.
        if (i % ControlInterval == 0) {
            advance = Advance(a_track, a_hz, now);
            // Fall stays at 1 during the attack, so the decay starts at full level. With a sustain
            // of 0.5 the level is 0.505 after `decay`.
            level = std::lerp(a_track.sustain, 1.0f, Fall(std::max(now - a_track.attack, 0.0f), a_track.decay));
            if (a_track.cutoff > 0)
                lowPass.Tune(a_track.cutoff * std::exp2(a_track.cutoffSweep * Fall(now, a_track.cutoffTime)),
                             a_track.resonance);
        }
        float shift = 0;
        // The squared level makes the modulation fade faster than the sound; dividing by 2 pi
        // turns radians into cycles.
        if (a_track.fmDepth != 0)
            shift = modulator.Next(advance * a_track.fmRatio, 0) * a_track.fmDepth * level * level / (2 * Pi);
        float sample = first.Next(advance, shift);
        if (a_track.detune != 0) sample = 0.6f * sample + 0.4f * second.Next(advance * detuning, shift);
        if (a_track.cutoff > 0) sample = lowPass.LowPass(sample);
        if (a_track.highpass > 0) sample = highPass.HighPass(sample);
        // Stays at 1 until only the release is left, then falls to 0. Squared below, it is 0.25
        // halfway through the release.
        const float closing = std::min((length - now) / a_track.release, 1.0f);
        samples[i] = sample * level * std::min(now / a_track.attack, 1.0f) * closing * closing;
    }
    return samples;
}

} // namespace Platform
