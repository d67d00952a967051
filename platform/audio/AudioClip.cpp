/*
 * Reads a sound's recipe into a score at load time and leaves the costly synthesis until the
 * samples are asked for. The clip and its variants share one score and differ in name and
 * transposition.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Synthesiser.h"

#include <fmt/format.h>

namespace Platform {

REGISTER_ASSET(AudioClip)

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& a_file) {
    const JsonDocument document = a_file.ReadJson();
    const auto recipe = document.Root().As<SoundRecipe>();
    std::shared_ptr<const Score> score;
    try {
        score = std::make_shared<Score>(Score::Arrange(recipe));
    } catch (const ReadError& error) {
        // The recipe alone is handed to `Arrange`, so the name of the file is added here.
        throw ReadError(fmt::format("{}: {}", a_file.Name(), error.what()));
    }
    auto clip = std::make_shared<AudioClip>(std::string(a_file.Id()), score, 0.0f);
    for (const float transpose : recipe.variants) {
        // Counting starts at 2 because the clip itself is the first take: "jump" is followed by
        // "jump_2" and "jump_3".
        std::string name = fmt::format("{}_{}", clip->Name(), clip->m_variants.size() + 2);
        clip->m_variants.push_back(std::make_shared<AudioClip>(std::move(name), score, transpose));
    }
    return clip;
}

AudioClip::AudioClip(std::string a_name, std::shared_ptr<const Score> a_score, float a_transpose)
    : m_name(std::move(a_name)), m_score(std::move(a_score)), m_transpose(a_transpose) {}

float AudioClip::Length() const {
    return m_score->length;
}

void AudioClip::Preload() const {
    if (AudioOutput::GetMixer()) Samples();
}

const FutureWaveform& AudioClip::Samples() const {
    // The task holds its own share of the score and not the clip, so the clip may be dropped while
    // synthesis is pending.
    if (!m_samples.valid())
        m_samples =
            AudioOutput::Prepare([score = m_score, transpose = m_transpose] { return Synthesise(*score, transpose); });
    return m_samples;
}

} // namespace Platform
