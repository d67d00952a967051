/*
 * Turns an arranged score into 16-bit stereo samples. PlayLine adds the notes of a line to a dry
 * bus and two effect sends, and MixDown runs the sends through echo and room and adds them to the
 * dry sound. A loop then has its overhang folded onto its start, while another sound gets a short
 * fade at its end. Loudness is measured last, on exactly what will be heard.
 */
#include "platform/audio/Synthesiser.h"

#include "platform/audio/Instrument.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>

#include <glm/glm.hpp>

namespace Platform {
namespace {

using Stereo = glm::vec2;

constexpr float HighestPeak = 0.8f;
constexpr float EchoFeedback = 0.35f;
/// How long the echoes and the room of a loop's last notes sound on into its start.
constexpr float LoopOverhang = 3;
constexpr float EndFade = 0.01f;
/// Keeps dying feedback out of the denormal numbers, which are slow.
constexpr float Hum = 1e-12f;

std::size_t Samples(float a_seconds) {
    return static_cast<std::size_t>(a_seconds * SampleRate);
}

class DelayLine {
public:
    // The extra sample keeps the buffer from being empty, even for a delay of 0.
    explicit DelayLine(float a_seconds) : m_samples(Samples(a_seconds) + 1) {}

    // The oldest sample, which the next Push overwrites; so read it before pushing.
    float Output() const { return m_samples[m_position]; }

    void Push(float a_sample) {
        m_samples[m_position] = a_sample + Hum;
        if (++m_position == m_samples.size()) m_position = 0;
    }

private:
    std::vector<float> m_samples;
    std::size_t m_position = 0;
};

/// A small room: two diffusers into four damped delays that feed each other.
class Reverberation {
public:
    Stereo Next(float a_input) {
        for (DelayLine& diffuser : m_diffusers) {
            // An all-pass step: it smears the sound in time but leaves the strength of each
            // frequency as it was.
            const float fed = a_input + 0.6f * diffuser.Output();
            a_input = diffuser.Output() - 0.6f * fed;
            diffuser.Push(fed);
        }
        float sum = 0;
        // Each wall's output is smoothed, which dulls the echoes as they repeat. The sum must be
        // complete before a wall is fed, hence two loops.
        for (std::size_t i = 0; i < m_walls.size(); ++i)
            sum += m_damped[i] += 0.4f * (m_walls[i].Output() - m_damped[i]);
        // Subtracting half the sum spreads energy among the walls without adding any: 1, 0, 0, 0
        // becomes 0.5, -0.5, -0.5, -0.5. The factor 0.74 then makes it die away.
        for (std::size_t i = 0; i < m_walls.size(); ++i) m_walls[i].Push(a_input + 0.74f * (m_damped[i] - sum / 2));
        return 0.5f * Stereo{m_damped[0] - m_damped[2], m_damped[1] - m_damped[3]};
    }

private:
    std::array<DelayLine, 2> m_diffusers{DelayLine{0.0051f}, DelayLine{0.0127f}};
    std::array<DelayLine, 4> m_walls{DelayLine{0.0297f}, DelayLine{0.0371f}, DelayLine{0.0437f}, DelayLine{0.0533f}};
    std::array<float, 4> m_damped{};
};

/// The dry sound, and what is sent to the two effects.
struct Buses {
    explicit Buses(std::size_t a_size) : dry(a_size), echo(a_size), room(a_size) {}

    std::vector<Stereo> dry;
    std::vector<float> echo;
    std::vector<float> room;
};

void PlayLine(const Score::Line& a_line, float a_transpose, std::uint32_t a_seed, Buses& o_buses) {
    SoundTrack track = a_line.track;
    const float transposition = std::exp2(a_transpose / 12);
    // The filter moves with the pitch, so that a transposed take keeps its timbre.
    track.cutoff *= transposition;
    // The centre leaves both sides at full level and panning only lowers the far one: 0.5 gives
    // 0.5 on the left and 1 on the right.
    const Stereo sides{std::min(1 - track.pan, 1.0f), std::min(1 + track.pan, 1.0f)};

    // Notes of equal pitch and length are rendered once and reused, noise included.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Score::Note& note : a_line.notes) {
        std::vector<float>& samples = rendered[{note.hz, note.held}];
        if (samples.empty()) samples = RenderNote(track, note.hz * transposition, note.held, a_seed);
        const std::size_t start = Samples(note.start);
        // Cuts off what runs past the buses. A note that starts beyond them gives an end no later
        // than its start, and the loop does nothing.
        const std::size_t end = std::min(start + samples.size(), o_buses.dry.size());
        for (std::size_t i = start; i < end; ++i) {
            const float sample = samples[i - start] * track.gain;
            o_buses.dry[i] += sample * sides;
            o_buses.echo[i] += sample * track.echo;
            o_buses.room[i] += sample * track.room;
        }
    }
}

std::vector<Stereo> MixDown(Buses a_buses, float a_echoDelay) {
    DelayLine left(a_echoDelay), right(a_echoDelay);
    Reverberation room;
    for (std::size_t i = 0; i < a_buses.dry.size(); ++i) {
        // Both outputs are taken before either line is fed. The echo swaps sides: a send of 1
        // returns as 1 on the left, then 0.7 on the right, then 0.245 on the left.
        const Stereo echo{left.Output(), right.Output()};
        left.Push(a_buses.echo[i] + EchoFeedback * echo.y);
        right.Push(2 * EchoFeedback * echo.x);
        a_buses.dry[i] += echo + room.Next(a_buses.room[i]);
    }
    // A member of a parameter is not moved implicitly, so without the move the mix would be
    // copied.
    return std::move(a_buses.dry);
}

float GainFor(const std::vector<Stereo>& a_mix, float a_loudness) {
    const std::size_t window = Samples(0.1f);
    double energy = 0, loudest = 0;
    float peak = 0;
    for (std::size_t i = 0; i < a_mix.size(); ++i) {
        energy += glm::dot(a_mix[i], a_mix[i]);
        // Keeps a running sum over the last tenth of a second. A shorter sound is still averaged
        // over the full window, so it counts as quieter.
        if (i >= window) energy -= glm::dot(a_mix[i - window], a_mix[i - window]);
        loudest = std::max(loudest, energy);
        peak = std::max({peak, std::abs(a_mix[i].x), std::abs(a_mix[i].y)});
    }
    // Silence would lead to a division by zero, and a broken sample makes the sum non-finite; both
    // give a gain of 0.
    if (!std::isfinite(energy) || peak < 1e-6f) return 0;
    const auto average = static_cast<float>(std::sqrt(loudest / static_cast<double>(2 * window)));
    // A loudness of -20 asks for an average of 0.1. With a measured average of 0.05 and a peak of
    // 0.6 that means a gain of 2, but the peak allows only 1.33.
    return std::min(std::pow(10.0f, a_loudness / 20) / average, HighestPeak / peak);
}

} // namespace

Waveform Synthesise(const Score& a_score, float a_transpose) {
    const std::size_t size = std::max<std::size_t>(Samples(a_score.length), 1);
    Buses buses(size + (a_score.loops ? Samples(LoopOverhang) : 0));
    // The seed depends on the transposition alone, so the same take comes out the same each time;
    // the step for each line gives the lines different noise.
    std::uint32_t seed = std::bit_cast<std::uint32_t>(a_transpose);
    for (const Score::Line& line : a_score.lines) PlayLine(line, a_transpose, seed += 0x9E37'79B9, buses);
    std::vector<Stereo> mix = MixDown(std::move(buses), a_score.echoDelay);

    // The remainder handles loops shorter than the overhang: one of 1 s takes in three further
    // passes. Reads lie beyond `size` and writes before it, so nothing is folded twice.
    for (std::size_t i = size; i < mix.size(); ++i) mix[i % size] += mix[i];
    mix.resize(size);
    const std::size_t fade = a_score.loops ? 0 : std::min(Samples(EndFade), size);
    // Runs backwards from the last sample, which becomes 0.
    for (std::size_t i = 0; i < fade; ++i) mix[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);

    Waveform waveform(size);
    if (const float gain = GainFor(mix, a_score.loudness) * StereoSample::FullScale; gain > 0)
        for (std::size_t i = 0; i < size; ++i)
            waveform[i] = {static_cast<std::int16_t>(mix[i].x * gain), static_cast<std::int16_t>(mix[i].y * gain)};
    return waveform;
}

} // namespace Platform
