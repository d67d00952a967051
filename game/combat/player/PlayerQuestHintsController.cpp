/*
 * Points an arrow from the player's unit to the point of interest of the most relevant quest.
 * BeginPlay stores the unit and the quests, finds the arrow and starts a routine that renews the
 * hint every two seconds, until EndPlay stops it and drops the subscription to completed quests.
 */
#include "game/combat/player/PlayerQuestHintsController.h"

#include "game/combat/player/PlayerUnitHintArrow.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/quests/PointsOfInterest.h"

namespace Qelvar {

REGISTER_COMPONENT(PlayerQuestHintsController)

void PlayerQuestHintsController::BeginPlay(Subject& a_playerSubj, Ref<QuestsController> a_quests) {
    m_subject = &a_playerSubj;
    m_quests = a_quests;
    m_hintArrow = GetObject().GetComponentInChildren<PlayerUnitHintArrow>(ESearch::All);
    if (!m_hintArrow) Log::Error("Unable to find PlayerUnitHintArrow in children!");
    ToggleSubsToQuests(true);
    StartRoutine(RefreshRoutine());
}

void PlayerQuestHintsController::EndPlay() {
    StopRoutines();
    ToggleSubsToQuests(false);
}

void PlayerQuestHintsController::ToggleSubsToQuests(bool a_on) {
    if (m_quests) m_quests->e_onQuestComplete.Toggle(a_on, this, &PlayerQuestHintsController::OnQuestComplete);
}

Task<> PlayerQuestHintsController::RefreshRoutine() {
    while (IsActiveAndEnabled()) {
        RefreshQuestHint();
        co_await Seconds(2);
    }
}

void PlayerQuestHintsController::RefreshQuestHint() {
    if (!m_enableHints || !m_quests || !m_hintArrow || !m_subject) return;
    const QuestPtr quest = m_quests->GetMostRelevantQuest(false);
    // Only quests named in the list get an arrow, so an empty list hides it for all of them.
    if (!quest || quest->Completed() || std::ranges::count(m_hintOnlyForQuests, quest->Id()) == 0)
        return m_hintArrow->EndPlay();
    Transform& leader = m_subject->GetTransform();
    // The leader moves between refreshes, so the point is asked for again from the present
    // position.
    m_hintArrow->BeginPlay(&leader, QuestStatics::GetPointOfInterest(quest, leader.Position()));
}

} // namespace Qelvar
