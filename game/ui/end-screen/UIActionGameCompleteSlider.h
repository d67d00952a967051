#pragma once

#include "framework/items/Item.h"
#include "game/Game.h"
#include "game/ui/widgets/ViewList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

struct ActionLevelResult;
class UIActionGameRewardItem;

/// The bar that fills to a play's completion, with the level's milestone rewards along it.
class UIActionGameCompleteSlider final : public Component {
public:
    void BeginPlay(const ActionLevelResult& a_result);

private:
    void OnUpdate(float a_deltaTime) override;
    void SpawnRewardEntries(const std::vector<Item>& a_rewards);

    Ref<Slider> m_slider;
    Ref<Label> m_completionPercent;
    Asset<Template> m_rewardPrefab;
    Ref<Object> m_rewardsParent;

    ViewList<UIActionGameRewardItem> m_rewards;
    /// From 0 to 1.
    float m_currentValue = 0;

    AUTHORED_FIELDS(UIActionGameCompleteSlider, Component, m_slider, m_completionPercent, m_rewardPrefab,
                    m_rewardsParent)
};

} // namespace Qelvar
