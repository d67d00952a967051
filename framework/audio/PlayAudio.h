#pragma once

#include "framework/audio/Audio.h"

namespace Corvel {

/// Plays a sound id when it is enabled, when it is disabled and when its object's button is clicked.
class PlayAudio final : public Component {
public:
    std::string onEnableSound;
    std::string onDisableSound;
    std::string onClickSound;
    Audio::ESFXType type = Audio::ESFXType::IN_GAME;
    bool onScreenOnly = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ToggleSubsToButton(bool a_on);
    void OnClick();
    void Play(std::string_view a_id) const;

    AUTHORED_FIELDS(PlayAudio, Component, onEnableSound, onDisableSound, onClickSound, type, onScreenOnly)
};

} // namespace Corvel
