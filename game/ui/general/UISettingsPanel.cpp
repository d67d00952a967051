/*
 * Lets the player switch sound effects, music and vibration, with the colour of each button
 * showing its state. OnCreate connects the clicks and paints the buttons from the current values.
 * After that a click reads the live value, writes the opposite and repaints its own button.
 * Closing goes through UIGeneral, which also settles game time.
 */
#include "game/ui/general/UISettingsPanel.h"

#include "framework/audio/Audio.h"
#include "framework/core/Application.h"
#include "framework/core/Lists.h"
#include "framework/persistence/Persistence.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/vocabulary/Constants.h"
#include "game/ui/general/UIGeneral.h"
#include "platform/core/BuildSettings.h"
#include "platform/ui/Image.h"

namespace Qelvar {

REGISTER_COMPONENT(UISettingsPanel)

void UISettingsPanel::OnCreate() {
    if (m_closeButton) m_closeButton->e_onClick.Add(this, &UISettingsPanel::OnCloseClick);
    m_version->SetText(BuildSettings::Version);
    m_vibroButton->e_onClick.Add(this, &UISettingsPanel::OnVibroClick);
    m_musicButton->e_onClick.Add(this, &UISettingsPanel::OnMusicClick);
    m_SfxButton->e_onClick.Add(this, &UISettingsPanel::OnSFXClick);
    m_privacyPolicyButton->e_onClick.Add(this, &UISettingsPanel::OnPrivacyPolicyClick);

    // Without an audio manager these two buttons keep their authored colour.
    if (const Audio* audio = Audio::Find()) {
        UpdateButtonState(*m_SfxButton, audio->SFXVolume() > 0);
        UpdateButtonState(*m_musicButton, audio->BGMusicVolume() > 0);
    }
    if (const GameInstance* game = GameInstance::Find()) UpdateButtonState(*m_vibroButton, game->hapticEnable);
}

void UISettingsPanel::Toggle(bool a_on) {
    GetObject().SetActive(a_on);
    if (!m_innerPanel) return;
    if (a_on)
        m_innerPanel->Show(true);
    else
        m_innerPanel->Hide(false);
}

void UISettingsPanel::Close() {
    // Calling Toggle directly would hide the panel but leave game time stopped.
    UIGeneral::ToggleSettings(false);
}

void UISettingsPanel::OnSFXClick() {
    if (!Audio::Exist()) return;
    // The volume is treated as a switch, and anything above 0 counts as on: 0.4 goes to 0, and the
    // next click brings it to 1, not back to 0.4.
    const bool on = Audio::I().SFXVolume() <= 0;
    Audio::SetSFXVolume(on ? 1 : 0);
    UpdateButtonState(*m_SfxButton, on);
}

void UISettingsPanel::OnMusicClick() {
    if (!Audio::Exist()) return;
    // The same switch as for sound effects, but on its own volume, so either can be silenced
    // alone.
    const bool on = Audio::I().BGMusicVolume() <= 0;
    Audio::SetMusicVolume(on ? 1 : 0);
    UpdateButtonState(*m_musicButton, on);
}

void UISettingsPanel::OnVibroClick() {
    GameInstance* game = GameInstance::Find();
    if (!game) return;
    game->hapticEnable = !game->hapticEnable;
    // The flag is stored as 1 or 0 at each flip, so there is no separate step to confirm the
    // choice.
    Persistence::SaveEncrypted(Constants::SaveKeys::HAPTIC_ENABLE, game->hapticEnable ? 1 : 0);
    UpdateButtonState(*m_vibroButton, game->hapticEnable);
}

void UISettingsPanel::OnPrivacyPolicyClick() {
    Utils::OpenURL(Constants::URL::PRIVACY_POLICY);
}

void UISettingsPanel::UpdateButtonState(const Button& a_button, bool a_on) const {
    // Index 0 holds the colour for off and index 1 the colour for on.
    if (Image* image = a_button.GetImage()) image->SetColor(ExtensionMethods::GetSafe(m_toggleColors, a_on ? 1 : 0));
}

} // namespace Qelvar
