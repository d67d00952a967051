/*
 * Draws one quest as a row and redraws it whenever that quest reports progress. BeginPlay stores
 * the quest, which must not be null, before it subscribes and draws, because both steps read it. A
 * tap on the row and a click on its button end in the same handler.
 */
#include "game/ui/quests/UIQuestEntry.h"

#include "framework/core/Lists.h"
#include "framework/locale/Locale.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/quests/QuestDisplay.h"

namespace Qelvar {

REGISTER_COMPONENT(UIQuestEntry)

void UIQuestEntry::BeginPlay(QuestPtr a_quest) {
    m_quest = std::move(a_quest);
    m_questDescription->SetText(QuestStatics::GetQuestDescriptionText(m_quest));
    ToggleSubsToQuest(true);
    // Draws the state so far, since the subscription reports only later progress.
    Refresh(ExtensionMethods::GetSafe(m_quest->state.progress, 0));
    QuestStatics::LoadQuestIcon(m_icon, *m_quest);
    m_goButton->e_onClick.Add(this, &UIQuestEntry::OnGoClick);
}

void UIQuestEntry::ToggleSubsToQuest(bool a_on) {
    if (m_quest) m_quest->e_onQuestProgressUpdate.Toggle(a_on, this, &UIQuestEntry::OnQuestProgressUpdate);
}

void UIQuestEntry::Refresh(const Item& a_progress) const {
    // The quest itself says whether it is complete; the numbers in a_progress fill only the slider
    // and the text.
    const bool complete = Completed();
    m_completeText->GetObject().SetActive(complete);
    m_progressSlider->GetObject().SetActive(!complete);
    m_progressSlider->SetRange(0, static_cast<float>(a_progress.max));
    m_progressSlider->SetValue(static_cast<float>(a_progress.amount));
    m_progressText->SetText(fmt::format("{0} / {1}", a_progress.amount, a_progress.max));

    const int look = complete ? 1 : 0;
    m_background->SetColor(ExtensionMethods::GetSafe(m_stateBackgrounds, look));
    // A button without an image still gets its new text.
    if (Image* image = m_goButton->GetImage())
        image->SetColor(ExtensionMethods::GetSafe(m_goButtonstateBackgrounds, look));
    m_goButtonText->SetText(Locale::GetText(complete ? Constants::SID::CLAIM : Constants::SID::GO));
}

void UIQuestEntry::OnGoClick() {
    if (m_quest && Completed()) GetObject().SetActive(false);
}

} // namespace Qelvar
