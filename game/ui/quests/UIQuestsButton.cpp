/*
 * Keeps a badge with the number of completed quests. Each quest event asks the controller for the
 * number afresh instead of counting up or down, so the kind of event does not matter.
 */
#include "game/ui/quests/UIQuestsButton.h"

#include "game/ui/quests/QuestDisplay.h"
#include "platform/scene/Scenes.h"

namespace Qelvar {

REGISTER_COMPONENT(UIQuestsButton)

void UIQuestsButton::BeginPlay() {
    m_controller = Scenes::Find<QuestsController>(ESearch::All);
    ToggleSubsToQuests(true);
}

void UIQuestsButton::ToggleSubsToQuests(bool a_on) {
    if (m_controller)
        QuestStatics::ToggleSubsToAllQuestEvents(a_on, *m_controller, this, &UIQuestsButton::OnQuestEvent);
}

void UIQuestsButton::OnQuestEvent(const QuestPtr& /*a_quest*/) {
    const int waiting = m_controller ? m_controller->GetCompletedQuestsAmount() : 0;
    // The badge hides at 0, though its text is still written.
    m_completedQuestNotification->SetActive(waiting > 0);
    m_completedQuestAmount->SetText(fmt::to_string(waiting));
}

} // namespace Qelvar
