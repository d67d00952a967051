#pragma once

#include "platform/assets/Assets.h"
#include "platform/audio/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct Score;

/// A sound, read from a `SoundRecipe` and named after its file. It is synthesised only when it can be heard.
class AudioClip {
public:
    static constexpr std::string_view Folder = "sounds";
    static std::shared_ptr<AudioClip> Load(const AssetFile& a_file);

    AudioClip(std::string a_name, std::shared_ptr<const Score> a_score, float a_transpose);

    const std::string& Name() const { return m_name; }
    /// In seconds.
    float Length() const;
    /// The recipe's further takes, named with "_2", "_3" and so on.
    const std::vector<Asset<AudioClip>>& Variants() const { return m_variants; }

    /// Has it ready before its first play, when there is a device to play it on.
    void Preload() const;
    /// The first call starts the synthesis.
    const FutureWaveform& Samples() const;

private:
    std::string m_name;
    std::shared_ptr<const Score> m_score;
    float m_transpose;
    std::vector<Asset<AudioClip>> m_variants;
    mutable FutureWaveform m_samples;
};

} // namespace Platform
