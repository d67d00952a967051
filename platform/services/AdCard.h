#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Advertising.h"

namespace Platform {

class Button;
class Image;
class Label;
class Slider;

/// A tip over the whole screen, with a countdown in real time. It can be closed at any moment, but counts as watched
/// only once the countdown is over.
class AdCard final : public Component {
public:
    /// Picks one of the tips.
    void Show(const AdTexts& a_texts, bool a_hasReward);

    bool IsClosed() const { return m_closed; }
    bool WasWatched() const { return m_elapsed >= m_seconds; }

private:
    void OnCreate() override;
    void OnUpdate(float a_deltaTime) override;

    void Refresh();
    void Close() { m_closed = true; }

    Ref<Transform> m_panel;
    Ref<Label> m_title;
    Ref<Label> m_text;
    Ref<Image> m_picture;
    Ref<Slider> m_progress;
    Ref<Label> m_countdown;
    Ref<Object> m_rewardSign;
    Ref<Button> m_closeButton;
    Ref<Button> m_claimButton;
    Ref<Label> m_claimText;
    float m_seconds = 4;
    float m_openSeconds = 0.25F;

    float m_elapsed = 0;
    bool m_hasReward = false;
    bool m_closed = false;

    AUTHORED_FIELDS(AdCard, Component, m_panel, m_title, m_text, m_picture, m_progress, m_countdown, m_rewardSign,
                    m_closeButton, m_claimButton, m_claimText, m_seconds, m_openSeconds)
};

} // namespace Platform
