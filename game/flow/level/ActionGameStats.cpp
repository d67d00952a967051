/*
 * Counts events of one play into a map keyed by statistic. BeginPlay stores the game mode and the
 * squad, then subscribes to both; the handlers translate each event into DeltaStats calls. Get
 * reads the totals, and the game mode adds its own figures through DeltaStats when the level ends.
 */
#include "game/flow/level/ActionGameStats.h"

#include "framework/core/Saturating.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/statics/ItemKinds.h"

namespace Qelvar {

REGISTER_COMPONENT(ActionGameStats)

void ActionGameStats::BeginPlay(ActionGameMode& a_gameMode) {
    m_gameMode = &a_gameMode;
    m_squad = a_gameMode.PController->Squad();
    m_data.clear();
    // Comes last, because ToggleSubs works on the two references set above.
    ToggleSubs(true);
}

int ActionGameStats::Get(EStats a_stat) const {
    const auto found = m_data.find(a_stat);
    // A statistic that was never touched reads as 0, and looking it up adds no entry.
    return found == m_data.end() ? 0 : found->second;
}

void ActionGameStats::DeltaStats(EStats a_stat, int a_delta) {
    // Saturates at the limits of int instead of overflowing.
    m_data[a_stat] = SaturatingAdd(Get(a_stat), a_delta);
}

void ActionGameStats::ToggleSubs(bool a_on) {
    if (m_gameMode) {
        m_gameMode->e_onSubjectEndPlay.Toggle(a_on, this, &ActionGameStats::OnSubjectEndPlay);
        m_gameMode->Store->e_onItemChange.Toggle(a_on, this, &ActionGameStats::OnItemChange);
    }
    if (m_squad) {
        m_squad->e_onSubjectAttributeChange.Toggle(a_on, this, &ActionGameStats::OnSquadAttributeChange);
        m_squad->e_onSubjectSomeEvent.Toggle(a_on, this, &ActionGameStats::OnSquadSomeEvent);
    }
}

void ActionGameStats::OnSubjectEndPlay(Subject& /*a_subj*/, Subject::EDestroyReason a_reason) {
    using enum Subject::EDestroyReason;
    // Subjects removed for reasons other than damage are not kills.
    if (!HasFlag(a_reason, DAMAGE)) return;
    // The flags combine, so a critical melee kill raises KILLS_CRIT, KILLS_MELEE and KILLS_TOTAL
    // by one each.
    if (HasFlag(a_reason, CRIT)) DeltaStats(EStats::KILLS_CRIT, 1);
    if (HasFlag(a_reason, MELEE)) DeltaStats(EStats::KILLS_MELEE, 1);
    if (HasFlag(a_reason, RANGE)) DeltaStats(EStats::KILLS_RANGE, 1);
    DeltaStats(EStats::KILLS_TOTAL, 1);
}

void ActionGameStats::OnItemChange(const Item& a_current, int a_delta, bool /*a_newItem*/) {
    if (!QelvarStatics::IsQuestComplete(a_current)) return;
    if (a_current.id == Constants::Item::ID_RESCUE) DeltaStats(EStats::QUEST_RESCUE, a_delta);
    if (a_current.id == Constants::Item::ID_BOMB) DeltaStats(EStats::QUEST_BOMB, a_delta);
    if (a_current.id == Constants::Item::ID_COLLECT) DeltaStats(EStats::QUEST_COLLECT, a_delta);
}

void ActionGameStats::OnSquadSomeEvent(Subject& /*a_subj*/, ESomeEvents a_eventId) {
    if (a_eventId == ESomeEvents::DODGE) DeltaStats(EStats::DODGES, 1);
    // Counts the events, not the amount of experience.
    if (a_eventId == ESomeEvents::XP_ADD) DeltaStats(EStats::XP_COLLECTED, 1);
}

void ActionGameStats::OnSquadAttributeChange(Subject& /*a_subj*/, const Attribute& a_attrib,
                                             const AttributeModifier& a_mf) {
    // The modifier keeps its sign: losing one life adds -1, and a regained life cancels it.
    if (a_attrib.id == EAttributes::LIVES) DeltaStats(EStats::LIVES_LOST, RoundToInt(a_mf.value));
}

} // namespace Qelvar
