/*
 * Turns enabling, disabling and button clicks into sound requests to Audio, each skipped when its
 * id is empty.
 */
#include "framework/audio/PlayAudio.h"

#include "framework/core/ScreenSpace.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Button.h"

namespace Corvel {

REGISTER_COMPONENT(PlayAudio)

void PlayAudio::OnEnable() {
    // The button is subscribed to only when there is a click sound to play.
    if (!onClickSound.empty()) ToggleSubsToButton(true);
    Play(onEnableSound);
}

void PlayAudio::OnDisable() {
    ToggleSubsToButton(false);
    Play(onDisableSound);
}

void PlayAudio::ToggleSubsToButton(bool a_on) {
    if (Button* button = GetComponent<Button>()) button->e_onClick.Toggle(a_on, this, &PlayAudio::OnClick);
}

void PlayAudio::OnClick() {
    Play(onClickSound);
}

void PlayAudio::Play(std::string_view a_id) const {
    if (a_id.empty()) return;
    // Without a main camera the on-screen test is skipped and the sound plays.
    const Camera* camera = onScreenOnly ? Camera::Main() : nullptr;
    if (camera && !ExtensionMethods::IsOnScreen(*camera, GetTransform().Position())) return;
    Audio::PlaySound(a_id, Audio::AnyVariant, type);
}

} // namespace Corvel
