#pragma once

#include "framework/items/Item.h"
#include "framework/ui-kit/UIShowHideElement.h"
#include "game/Game.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Qelvar {

struct ActionLevelData;
struct ActionLevelResult;
class UIActionGameCompleteSlider;
class UIBadgesList;

/// The end-of-level screen. It only shows the result, whose rewards are already granted, and leads back to the lobby.
class UIActionGameComplete final : public Component {
public:
    void Toggle(bool a_on, const ActionLevelResult& a_result, const ActionLevelData& a_levelData);

private:
    void OnCreate() override;
    void ShowHideElementsRoutine(bool a_on) const;
    Task<> CountUpReward(Item a_reward, float a_seconds);
    void OnNextClick();
    void OnAdInterResult(bool /*a_watched*/) { GoToLobbyRoutine(); }
    void GoToLobbyRoutine();

    Ref<UIActionGameCompleteSlider> m_slider;
    Ref<Label> m_completionReward;
    Ref<Button> m_nextButton;
    std::vector<Ref<UIShowHideElement>> m_showHideElements;
    Ref<Label> m_fragsAmount;
    Ref<Label> m_elapsedTimeAmount;
    Ref<UIBadgesList> m_badges;
    /// The heading of a win, and that of any other ending.
    Ref<Object> m_wonHeading;
    Ref<Object> m_lostHeading;

    AUTHORED_FIELDS(UIActionGameComplete, Component, m_slider, m_completionReward, m_nextButton, m_showHideElements,
                    m_fragsAmount, m_elapsedTimeAmount, m_badges, m_wonHeading, m_lostHeading)
};

} // namespace Qelvar
