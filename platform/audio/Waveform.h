#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Platform {

inline constexpr int SampleRate = 44'100;

/// One instant of sound, laid out as the device and WAV files want it.
struct StereoSample {
    static constexpr float FullScale = 32'767;

    std::int16_t left = 0;
    std::int16_t right = 0;

    bool operator==(const StereoSample&) const = default;
};

using Waveform = std::vector<StereoSample>;

/// How loud a stretch of sound is, in decibels below full scale.
struct SoundLevels {
    static constexpr float Silence = -120;

    float peak = Silence;
    float average = Silence;
};

SoundLevels MeasureLevels(std::span<const StereoSample> a_samples);
/// False when the file could not be written.
[[nodiscard]] bool SaveWav(std::span<const StereoSample> a_samples, const std::filesystem::path& a_path);

} // namespace Platform
