#include "framework/audio/Audio.h"
#include "game/ui/effects/AttributeFeedback.h"

namespace Qelvar {

/// Plays one sound when an attribute falls, and another at any other change. Either may be left out.
class PlayAudioOnAttributeChange final : public AttributeFeedback {
    void OnChange(float a_value) override {
        const std::string& sound = a_value < 0 ? m_minusSound : m_plusSound;
        if (!sound.empty()) Audio::PlaySound(sound);
    }

    std::string m_plusSound;
    std::string m_minusSound;

    AUTHORED_FIELDS(PlayAudioOnAttributeChange, AttributeFeedback, m_plusSound, m_minusSound)
};

REGISTER_COMPONENT(PlayAudioOnAttributeChange)

} // namespace Qelvar
