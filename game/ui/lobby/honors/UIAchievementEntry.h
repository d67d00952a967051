/*
 * Keeps its own copy of the achievement data, so the id and the claim state are those of the last
 * Refresh, not live ones. Both callbacks receive the entry itself, which lets the owner serve all
 * entries with the same code.
 */
#pragma once

#include "framework/achievements/AchievementData.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

/// One achievement: its level, its progress and, while a reward waits, the button that claims it.
class UIAchievementEntry final : public UIButtonClick {
public:
    using Callback = std::function<void(UIAchievementEntry&)>;

    const std::string& ID() const { return m_data.id; }
    // Asks the stored copy, so after a claim the entry needs a Refresh with the new record.
    bool HasUnclaimedReward() const { return m_data.HasUnclaimedReward(); }

    // Sets the entry up, including the first Refresh; later updates need Refresh alone.
    void BeginPlay(const AchievementData& a_data, const std::optional<Item>& a_currentReward, Callback a_clickCallback,
                   Callback a_claimCallback);
    void Refresh(const AchievementData& a_data, const std::optional<Item>& a_reward);

private:
    void OnStart() override;
    void OnButtonClick() override;
    void OnClaimClick();

    /// Shows the level reached.
    Ref<Image> m_background;
    Ref<Image> m_icon;
    Ref<Label> m_title;
    Ref<Slider> m_progressSlider;
    Ref<Label> m_progressText;
    Ref<Button> m_claimRewardButton;
    Ref<Label> m_rewardAmount;

    AchievementData m_data;
    // Run by a tap on the entry as a whole; the claim button has its own callback below.
    Callback m_clickCallback;
    Callback m_claimCallback;

    AUTHORED_FIELDS(UIAchievementEntry, UIButtonClick, m_background, m_icon, m_title, m_progressSlider, m_progressText,
                    m_claimRewardButton, m_rewardAmount)
};

} // namespace Qelvar
