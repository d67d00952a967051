#pragma once

#include "framework/quests/QuestsController.h"
#include "game/Game.h"

namespace Qelvar {

class PlayerUnitHintArrow;
class Subject;

/// Points the leader's arrow at the most relevant quest, if that is one of those that get a hint.
class PlayerQuestHintsController final : public Component {
public:
    void BeginPlay(Subject& a_playerSubj, Ref<QuestsController> a_quests);
    void EndPlay();

    void RefreshQuestHint();

private:
    Task<> RefreshRoutine();
    void ToggleSubsToQuests(bool a_on);
    void OnQuestComplete(const QuestPtr& /*a_quest*/) { RefreshQuestHint(); }

    bool m_enableHints = true;
    std::vector<std::string> m_hintOnlyForQuests;
    Ref<Subject> m_subject;
    Ref<QuestsController> m_quests;
    Ref<PlayerUnitHintArrow> m_hintArrow;

    AUTHORED_FIELDS(PlayerQuestHintsController, Component, m_enableHints, m_hintOnlyForQuests)
};

} // namespace Qelvar
