#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Advertising.h"

namespace Platform {

class Label;
class Widget;

/// A strip along the bottom of the screen that shows one tip after another, and keeps the safe area above itself.
class AdBanner final : public Component {
public:
    void SetTips(std::vector<AdTexts::Tip> a_tips);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float a_deltaTime) override;

    void FitToScreen();
    void ShowTip();

    Ref<Widget> m_strip;
    Ref<Label> m_text;
    /// In canvas units. The strip also reaches down under whatever the device hides.
    float m_height = 120;
    float m_secondsPerTip = 12;
    float m_fadeSeconds = 0.3F;

    std::vector<AdTexts::Tip> m_tips;
    std::size_t m_tipIndex = 0;
    float m_tipAge = 0;
    float m_stripHeight = 0;

    AUTHORED_FIELDS(AdBanner, Component, m_strip, m_text, m_height, m_secondsPerTip, m_fadeSeconds)
};

} // namespace Platform
