/*
 * Refills the audio manager's tables and music when the scene's component starts.
 */
#include "framework/audio/SceneAudio.h"

#include "framework/audio/Audio.h"

namespace Corvel {

REGISTER_COMPONENT(SceneAudio)

void SceneAudio::OnStart() {
    Audio::InitSoundTableForScene(this);
}

} // namespace Corvel
