#pragma once

#include "game/combat/subjects/Subject.h"

#include <map>

namespace Qelvar {

class ActionGameMode;
class Squad;

/// Counts, for one play, what badges and achievements are measured by.
class ActionGameStats final : public Component {
public:
    /// The names are the badges' ids. LIVES_LOST is the net change of the squad's lives, so it is negative.
    enum class EStats {
        ELAPSED_TIME,
        LEVEL_COMPLETE,
        KILLS_CRIT,
        KILLS_MELEE,
        KILLS_RANGE,
        KILLS_TOTAL,
        LIVES_LOST,
        DODGES,
        KILLED_BOSSES,
        XP_COLLECTED,
        QUEST_RESCUE,
        QUEST_BOMB,
        QUEST_COLLECT
    };
    NESTED_ENUM_NAMES(EStats, ELAPSED_TIME, LEVEL_COMPLETE, KILLS_CRIT, KILLS_MELEE, KILLS_RANGE, KILLS_TOTAL,
                      LIVES_LOST, DODGES, KILLED_BOSSES, XP_COLLECTED, QUEST_RESCUE, QUEST_BOMB, QUEST_COLLECT)

    void BeginPlay(ActionGameMode& a_gameMode);
    void EndPlay() { ToggleSubs(false); }

    int Get(EStats a_stat) const;
    void DeltaStats(EStats a_stat, int a_delta);

    float ElapsedSeconds() const { return m_elapsedTimeSeconds; }
    void UpdateRoutine(float a_deltaTime) { m_elapsedTimeSeconds += a_deltaTime; }

private:
    void ToggleSubs(bool a_on);
    void OnSubjectEndPlay(Subject& a_subj, Subject::EDestroyReason a_reason);
    void OnItemChange(const Item& a_current, int a_delta, bool a_newItem);
    void OnSquadSomeEvent(Subject& a_subj, ESomeEvents a_eventId);
    void OnSquadAttributeChange(Subject& a_subj, const Attribute& a_attrib, const AttributeModifier& a_mf);

    std::map<EStats, int> m_data;
    float m_elapsedTimeSeconds = 0;
    Ref<ActionGameMode> m_gameMode;
    Ref<Squad> m_squad;

    AUTHORED_FIELDS(ActionGameStats, Component)
};

} // namespace Qelvar
