#pragma once

#include "framework/Framework.h"
#include "platform/audio/AudioClip.h"

namespace Corvel {

/// Lists a scene's sounds and its music, and hands them to `Audio` when it starts.
class SceneAudio final : public Component {
public:
    std::vector<Asset<AudioClip>> allClips;
    Asset<AudioClip> bgMusic;
    bool setBGMusicOnStart = true;

private:
    void OnStart() override;

    AUTHORED_FIELDS(SceneAudio, Component, allClips, bgMusic, setBGMusicOnStart)
};

} // namespace Corvel
