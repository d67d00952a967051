#pragma once

#include "framework/quests/Quest.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

/// A row of the quest list, which follows its quest's progress. A tap puts a complete one away.
class UIQuestEntry final : public UIButtonClick {
public:
    /// These three are for a row that has begun.
    const std::string& QuestId() const { return m_quest->Id(); }
    int Priority() const { return m_quest->data.priority; }
    bool Completed() const { return m_quest->Completed(); }

    void BeginPlay(QuestPtr a_quest);
    void EndPlay() { ToggleSubsToQuest(false); }

private:
    void ToggleSubsToQuest(bool a_on);
    void OnQuestProgressUpdate(const QuestPtr& /*a_quest*/, const Item& a_progress, int /*a_delta*/) {
        Refresh(a_progress);
    }
    void Refresh(const Item& a_progress) const;
    void OnButtonClick() override { OnGoClick(); }
    void OnGoClick();

    Ref<Image> m_background;
    /// Both lists of colours hold that of a running quest, then that of a complete one.
    std::vector<Color> m_stateBackgrounds;
    Ref<Image> m_icon;
    Ref<Label> m_questDescription;
    Ref<Slider> m_progressSlider;
    Ref<Label> m_progressText;
    Ref<Label> m_completeText;
    Ref<Button> m_goButton;
    Ref<Label> m_goButtonText;
    std::vector<Color> m_goButtonstateBackgrounds;

    QuestPtr m_quest;

    AUTHORED_FIELDS(UIQuestEntry, UIButtonClick, m_background, m_stateBackgrounds, m_icon, m_questDescription,
                    m_progressSlider, m_progressText, m_completeText, m_goButton, m_goButtonText,
                    m_goButtonstateBackgrounds)
};

} // namespace Qelvar
