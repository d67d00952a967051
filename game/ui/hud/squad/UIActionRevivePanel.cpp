/*
 * Runs the revive offer: a countdown with text, fill and colour, and two buttons that lead to one
 * result. Toggle stores the caller's callback and restarts the countdown, and OnUpdate redraws it.
 * Yes goes through the advertisement offer and No answers false directly; both end in
 * OnReviveResult, which reports the answer and closes the panel.
 */
#include "game/ui/hud/squad/UIActionRevivePanel.h"

#include "framework/core/Lists.h"
#include "framework/core/PunchScale.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionRevivePanel)

namespace {

constexpr int UrgentSeconds = 3;
constexpr float FreshShare = 0.9F;

} // namespace

void UIActionRevivePanel::OnCreate() {
    m_noButton->e_onClick.Add(this, &UIActionRevivePanel::OnNoClick);
    m_yesButton->e_onClick.Add(this, &UIActionRevivePanel::OnYesClick);
}

void UIActionRevivePanel::Toggle(bool a_on, std::function<void(bool)> a_resultCallback) {
    m_resultCallback = std::move(a_resultCallback);
    GetObject().SetActive(a_on);
    // Closing also withdraws a request that may still be waiting.
    if (!a_on) return m_offer.Withdraw();
    m_timer->Restart(m_timeInSeconds);
    m_slider->SetFillAmount(1);
    // This also records the number shown, so the first update does not punch the same number
    // again.
    ShowSeconds(RoundToInt(m_timeInSeconds));
}

void UIActionRevivePanel::OnUpdate(float /*a_deltaTime*/) {
    // Held at zero, because the panel can stay open after the countdown has run out.
    const int seconds = std::max(RoundToInt(m_timer->RemainedTime()), 0);
    if (seconds != m_prevTimerIntValue) ShowSeconds(seconds);
    m_slider->SetFillAmount(1 - m_timer->ElapsedPercent());
}

void UIActionRevivePanel::ShowSeconds(int a_remainedSeconds) {
    m_prevTimerIntValue = a_remainedSeconds;
    m_remainedTimeText->SetText(std::to_string(a_remainedSeconds));
    ExtensionMethods::DODefaultPunchScale(&m_remainedTimeText->GetTransform(), 0.25F, 0.25F);
    RefreshTextColor(a_remainedSeconds);
}

void UIActionRevivePanel::RefreshTextColor(int a_remainedSeconds) {
    // With 5 seconds the limit is 4.5, so 5 takes colour 2, 4 takes colour 1, and 3 down to 0 take
    // colour 0.
    const bool fresh = static_cast<float>(a_remainedSeconds) > FreshShare * m_timeInSeconds;
    const int calmIndex = fresh ? 2 : 1;
    const Color color = ExtensionMethods::GetSafe(m_colors, a_remainedSeconds <= UrgentSeconds ? 0 : calmIndex);
    m_remainedTimeText->SetColor(color);
    m_slider->SetColor(color);
}

void UIActionRevivePanel::OnYesClick() {
    m_offer.Request(*this, *m_yesButton, Constants::ADPlacement::PLAYER_UNIT_REVIVE,
                    [this](bool a_result) { OnReviveResult(a_result); });
}

void UIActionRevivePanel::OnNoClick() {
    // While an advertisement request is pending, No is ignored and the answer comes from that
    // request.
    if (!m_offer.IsPending()) OnReviveResult(false);
}

void UIActionRevivePanel::OnReviveResult(bool a_result) {
    // Emptied before the call, so one opening reports at most one answer.
    if (const auto callback = std::exchange(m_resultCallback, nullptr)) callback(a_result);
    Toggle(false, nullptr);
}

} // namespace Qelvar
