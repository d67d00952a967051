/*
 * Keeps one card on the quest that the controller ranks as most relevant. Any quest event leads to
 * the same full query, so it does not matter which quest the event was about. BeginPlay must come
 * first, because the query uses the controller unchecked.
 */
#include "game/ui/quests/UIQuestCurrent.h"

#include "framework/core/Lists.h"
#include "game/flow/modes/GameMode.h"
#include "game/ui/quests/QuestDisplay.h"

namespace Qelvar {

REGISTER_COMPONENT(UIQuestCurrent)

void UIQuestCurrent::BeginPlay(QuestsController& a_controller) {
    m_controller = &a_controller;
    ToggleSubsToQuests(true);
    ShowMostRelevantQuest();
}

void UIQuestCurrent::ToggleSubsToQuests(bool a_on) {
    if (m_controller)
        QuestStatics::ToggleSubsToAllQuestEvents(a_on, *m_controller, this, &UIQuestCurrent::OnQuestEvent);
}

void UIQuestCurrent::ShowMostRelevantQuest() {
    const QuestPtr quest = m_controller->GetMostRelevantQuest(true);
    // The exchange stores the new quest and returns the old one, so a progress event for the same
    // quest does not load the icon again. A null quest is stored too, and only hides the card.
    if (std::exchange(m_currentQuest, quest) != quest && quest) {
        QuestStatics::LoadQuestIcon(m_icon, *quest);
        m_descriptionText->SetText(QuestStatics::GetQuestDescriptionText(quest));
    }
    GetObject().SetActive(quest != nullptr);
    if (quest) RefreshProgress();
}

void UIQuestCurrent::RefreshProgress() const {
    const auto [share, target] = QuestStatics::GetQuestProgressForUI(m_currentQuest);
    m_slider->SetRange(0, static_cast<float>(target));
    // The share becomes an amount again: 3 of 4 gives 0.75 * 4 = 3, shown as "3 / 4". The fallback
    // for other quests shows "5 / 10".
    m_slider->SetValue(share * static_cast<float>(target));
    m_progressText->SetText(fmt::format("{0} / {1}", RoundToInt(m_slider->Value()), target));

    const bool complete = m_currentQuest->Completed();
    m_background->SetColor(ExtensionMethods::GetSafe(m_backgroundColors, complete ? 1 : 0));
    m_slider->GetObject().SetActive(!complete);
    m_claimText->GetObject().SetActive(complete);
    complete ? m_dtAnimation->Play() : m_dtAnimation->Pause();
}

void UIQuestCurrent::OnButtonClick() {
    if (!m_controller || !m_currentQuest || !m_currentQuest->Completed()) return;
    // A copy, so that the id still serves the log below if the claim raises an event that replaces
    // m_currentQuest.
    const std::string id = m_currentQuest->Id();
    const std::optional<std::vector<Item>> reward = m_controller->ClaimReward(id);
    if (!reward)
        Log::Error("REWARD FOR QUEST IS NULL: {}", id);
    else if (GameMode::Initialized())
        GameMode::I().Store->Add(*reward);
    // The card does not show the player what was won.
    Log::Error("TODO: Implement");
}

} // namespace Qelvar
