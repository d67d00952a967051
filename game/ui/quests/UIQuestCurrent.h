#pragma once

#include "framework/quests/QuestsController.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

/// A card for the most relevant quest. Once that is complete, a tap claims its reward into the mode store.
class UIQuestCurrent final : public UIButtonClick {
public:
    void BeginPlay(QuestsController& a_controller);
    void EndPlay() { ToggleSubsToQuests(false); }

private:
    void ToggleSubsToQuests(bool a_on);
    void OnQuestEvent(const QuestPtr& /*a_quest*/) { ShowMostRelevantQuest(); }
    void ShowMostRelevantQuest();
    void RefreshProgress() const;
    void OnButtonClick() override;

    Ref<Image> m_background;
    Ref<Image> m_icon;
    Ref<Slider> m_slider;
    Ref<Label> m_progressText;
    Ref<Label> m_descriptionText;
    Ref<Label> m_claimText;
    /// Running, then complete.
    std::vector<Color> m_backgroundColors;
    /// Plays while the quest waits to be claimed.
    Ref<TweenAnimation> m_dtAnimation;

    Ref<QuestsController> m_controller;
    QuestPtr m_currentQuest;

    AUTHORED_FIELDS(UIQuestCurrent, UIButtonClick, m_background, m_icon, m_slider, m_progressText, m_descriptionText,
                    m_claimText, m_backgroundColors, m_dtAnimation)
};

} // namespace Qelvar
