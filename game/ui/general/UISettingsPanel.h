#pragma once

#include "framework/ui-kit/UIShowHideElement.h"
#include "game/Game.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// The switches for sound, music and vibration, the version and the link to the privacy policy.
class UISettingsPanel final : public Component {
public:
    /// Leaves time alone: `UIGeneral::ToggleSettings` is the way to open and close it.
    void Toggle(bool a_on);
    static void Close();

private:
    void OnCreate() override;
    void OnCloseClick() { Close(); }
    void OnSFXClick();
    void OnMusicClick();
    void OnVibroClick();
    void OnPrivacyPolicyClick();
    void UpdateButtonState(const Button& a_button, bool a_on) const;

    /// These two are optional.
    Ref<UIShowHideElement> m_innerPanel;
    Ref<Button> m_closeButton;
    Ref<Label> m_version;
    Ref<Button> m_vibroButton;
    Ref<Button> m_musicButton;
    Ref<Button> m_SfxButton;
    Ref<Button> m_privacyPolicyButton;
    /// Off, on.
    std::vector<Color> m_toggleColors;

    AUTHORED_FIELDS(UISettingsPanel, Component, m_innerPanel, m_closeButton, m_version, m_vibroButton, m_musicButton,
                    m_SfxButton, m_privacyPolicyButton, m_toggleColors)
};

} // namespace Qelvar
