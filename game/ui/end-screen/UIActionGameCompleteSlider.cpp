/*
 * Tweens one value from where it stands to the completion share, while each update copies it to
 * the bar and the percent label. The reward entries are spawned before that and punched in turn.
 * These tweens run in real time, so they don't depend on the game's time scale.
 */
#include "game/ui/end-screen/UIActionGameCompleteSlider.h"

#include "framework/core/PunchScale.h"
#include "game/ui/end-screen/UIActionGameRewardItem.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionGameCompleteSlider)

namespace {

constexpr float FillSeconds = 2;
constexpr float PunchSize = 0.25F;
constexpr float PunchSeconds = 0.25F;

} // namespace

void UIActionGameCompleteSlider::BeginPlay(const ActionLevelResult& a_result) {
    SpawnRewardEntries(a_result.reward);
    Tween::Value(*this, m_currentValue, a_result.completionPercent, FillSeconds, [this](float a_value) {
        m_currentValue = a_value;
    }).RealTime();
}

void UIActionGameCompleteSlider::OnUpdate(float /*a_deltaTime*/) {
    m_slider->SetValue(m_currentValue);
    // The text is capped where the value is not: 0.456 reads 46%, and 1.2 reads 100%.
    m_completionPercent->SetText(fmt::format("{0}%", std::min(RoundToInt(m_currentValue * 100), 100)));
}

void UIActionGameCompleteSlider::SpawnRewardEntries(const std::vector<Item>& a_rewards) {
    float delay = 0;
    for (const Item& reward : a_rewards) {
        const UIActionGameRewardItem* entry = m_rewards.Append(m_rewardPrefab, *m_rewardsParent);
        if (!entry) return;
        entry->Refresh(reward, RewardState(reward));
        // Each punch starts as the one before it ends, at 0, 0.25, 0.5 seconds and so on.
        ExtensionMethods::DODefaultPunchScale(&entry->GetTransform(), PunchSize, PunchSeconds).Delay(delay).RealTime();
        delay += PunchSeconds;
    }
}

} // namespace Qelvar
