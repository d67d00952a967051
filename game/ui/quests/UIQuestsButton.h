/*
 * Declares a button whose badge follows the quest controller of the scene. One handler serves the
 * controller's quest events, and EndPlay removes what BeginPlay subscribed.
 */
#pragma once

#include "framework/quests/QuestsController.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// Shows how many complete quests wait to be claimed.
class UIQuestsButton final : public UIButtonClick {
public:
    void BeginPlay();
    void EndPlay() { ToggleSubsToQuests(false); }

private:
    void ToggleSubsToQuests(bool a_on);
    void OnQuestEvent(const QuestPtr& a_quest);
    void OnButtonClick() override { Log::Error("Unimplemented"); }

    Ref<Object> m_completedQuestNotification;
    Ref<Label> m_completedQuestAmount;

    // Looked up in BeginPlay, so it is not among the authored fields; while null, subscribing does
    // nothing.
    Ref<QuestsController> m_controller;

    AUTHORED_FIELDS(UIQuestsButton, UIButtonClick, m_completedQuestNotification, m_completedQuestAmount)
};

} // namespace Qelvar
