#pragma once

#include "game/flow/level/Timer.h"
#include "game/ui/hud/RewardedOffer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// The offer to revive the fallen leader for an advertisement. Its countdown only urges: the game goes on, and the
/// offer stands until it is answered.
class UIActionRevivePanel final : public Component {
public:
    void Toggle(bool a_on, std::function<void(bool)> a_resultCallback);
    bool IsOpen() const { return GetObject().IsActiveSelf(); }

private:
    void OnCreate() override;
    void OnUpdate(float a_deltaTime) override;

    void OnYesClick();
    void OnNoClick();
    void OnReviveResult(bool a_result);
    void ShowSeconds(int a_remainedSeconds);
    void RefreshTextColor(int a_remainedSeconds);

    Ref<Button> m_noButton;
    Ref<Button> m_yesButton;
    float m_timeInSeconds = 5;
    Ref<Timer> m_timer;
    Ref<Label> m_remainedTimeText;
    Ref<Image> m_slider;
    /// For the last seconds, the middle, and the very start.
    std::vector<Color> m_colors;
    int m_prevTimerIntValue = 0;
    std::function<void(bool)> m_resultCallback;
    RewardedOffer m_offer;

    AUTHORED_FIELDS(UIActionRevivePanel, Component, m_noButton, m_yesButton, m_timeInSeconds, m_timer,
                    m_remainedTimeText, m_slider, m_colors)
};

} // namespace Qelvar
