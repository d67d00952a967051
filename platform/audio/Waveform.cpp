/*
 * Measures sample buffers in decibels against full scale and writes them as 16-bit stereo WAV
 * files, keeping no state between calls.
 */
#include "platform/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Platform {
namespace {

float Decibels(double a_amplitude) {
    // Zero has no logarithm, so pure silence gets the floor; the quietest possible peak, 1, comes
    // out near -90.
    if (a_amplitude <= 0) return SoundLevels::Silence;
    return static_cast<float>(20 * std::log10(a_amplitude / StereoSample::FullScale));
}

} // namespace

SoundLevels MeasureLevels(std::span<const StereoSample> a_samples) {
    if (a_samples.empty()) return {};
    double peak = 0;
    double energy = 0;
    for (const StereoSample& sample : a_samples) {
        for (const double value : {sample.left, sample.right}) {
            peak = std::max(peak, std::abs(value));
            energy += value * value;
        }
    }
    return {Decibels(peak), Decibels(std::sqrt(energy / static_cast<double>(2 * a_samples.size())))};
}

bool SaveWav(std::span<const StereoSample> a_samples, const std::filesystem::path& a_path) {
    std::ofstream file(a_path, std::ios::binary);
    const auto number = [&file](std::uint64_t a_value, int a_bytes) {
        // Writes the low byte first whatever the machine's byte order: 44100, or 0xAC44, goes out
        // as 44 AC 00 00.
        for (int i = 0; i < a_bytes; ++i) file.put(static_cast<char>(a_value >> (8 * i)));
    };
    constexpr int HeaderRest = 36, FormatSize = 16, Uncompressed = 1, Channels = 2, Bits = 16;
    file << "RIFF";
    // RIFF counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36.
    number(HeaderRest + a_samples.size_bytes(), 4);
    file << "WAVEfmt ";
    number(FormatSize, 4);
    number(Uncompressed, 2);
    number(Channels, 2);
    number(SampleRate, 4);
    number(SampleRate * sizeof(StereoSample), 4);
    number(sizeof(StereoSample), 2);
    number(Bits, 2);
    file << "data";
    number(a_samples.size_bytes(), 4);
    for (const StereoSample& sample : a_samples) {
        number(static_cast<std::uint16_t>(sample.left), 2);
        number(static_cast<std::uint16_t>(sample.right), 2);
    }
    // A failed open or write sticks to the stream, so one check after flushing covers them.
    return file.flush().good();
}

} // namespace Platform
