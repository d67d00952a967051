#pragma once

#include "game/combat/squad/SquadData.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/level/Timer.h"

namespace Qelvar {

class AbilitiesController;
class SquadSubjectReviveTimer;

/// The player's units: the leader, and the allies in a ring around it. It builds them from the saved composition,
/// gives them their abilities, and keeps and revives those that fall.
class Squad final : public Component {
public:
    Event<Subject&, Subject::EDestroyReason> e_onSubjectDestroyRequest;
    Event<Subject&, const Attribute&, const AttributeModifier&> e_onSubjectAttributeChange;
    Event<Subject&, ESomeEvents> e_onSubjectSomeEvent;
    Event<float> e_onSquadMightChange;

    /// Spawns the members one after another, fills at most one free slot, and saves.
    Task<> BeginPlay(Vec3 a_playerPos);
    void EndPlay();

    /// The leader first. Dead members and support units are listed like any other.
    const std::vector<Ref<Subject>>& AllSubjects() const { return m_subjects; }
    int Size() const { return static_cast<int>(m_subjects.size()); }
    /// Null outside the list.
    Subject* GetSubject(int a_index) const {
        return a_index >= 0 && a_index < Size() ? m_subjects[a_index].Get() : nullptr;
    }

    /// What the number of enemies is measured by.
    float Might() const { return m_might; }
    /// An ally's weight in the might; the leader's is 1.
    float AllyMightCoef() const { return m_allyMightCoef; }
    void SetMight(float a_might);
    /// The might that the leader's abilities call for; it stores nothing.
    float UpdateSquadMight() const;
    void ApplyAbility(std::string_view a_abilityId);

    /// Nothing happens to a unit that lives.
    void ReviveSquadUnit(Subject& a_subj);
    /// An ally for this scene only, with the loadout of that index.
    void SpawnSquadSupportUnit(int a_index) { StartRoutine(SpawnSquadSupportUnitCoroutine(a_index)); }

    void ToggleUnits(bool a_on);
    /// On shows that unit alone and holds it still; off shows all again.
    void OnSubjectOnUI(bool a_on, Subject* a_subj);

    /// For testing by hand: three lives off the leader, or off the first ally.
    void KillPlayer() { TakeThreeLives(GetSubject(0)); }
    void KillSquadCharacter() { TakeThreeLives(GetSubject(1)); }

private:
    /// Null when the unit cannot be spawned.
    Task<Subject*> SpawnSquadUnit(SubjectState a_state);
    Task<> FillSquadSlots();
    Task<> SpawnSquadSupportUnitCoroutine(int a_index);
    ItemStorePtr SupportLoadout(int a_index) const;
    void UpdateSquadUnitsFollowPositions();
    Vec3 GetAllyPlayerFollowOffset(int a_index, int a_subjectsCount) const;
    void ApplySquadSubjectBodyEffects();
    float GetBaseSquadMight() const;

    void ToggleSubsToSquadSubjectEvents(bool a_on, Subject& a_subj);
    void ToggleSubsToActionGameMode(bool a_on);
    void ToggleSubsToReviveTimers(bool a_on);
    void ToggleSubsToReviveTimer(SquadSubjectReviveTimer* a_timer, bool a_on);
    void AddSubjectReviveTimer(const Subject& a_subj);

    void OnSubjectPlayerDestroyRequest(Subject& a_subj, Subject::EDestroyReason a_reason);
    void OnAttributeChangeEvent(Subject& a_subj, const Attribute& a_attrib, const AttributeModifier& a_mf);
    void OnSquadSubjectSomeEvent(Subject& a_subj, ESomeEvents a_eventId) {
        e_onSubjectSomeEvent.Raise(a_subj, a_eventId);
    }
    void OnReviveTimerStateChange(Subject& a_subj, Timer::ETimerState a_newState);
    void OnSubjectEndPlayEvent(Subject& a_subj, Subject::EDestroyReason a_destroyReason);

    static void DisableSquadUnit(Subject& a_subj);
    void InvulnerabilityForSquadSubject(Subject& a_subj);
    static void TakeThreeLives(const Subject* a_subj);
    /// Null for no unit, and for one without a controller.
    static AbilitiesController* AbilitiesOf(const Subject* a_subj);

    float m_baseMight = 0;
    float m_might = 0;
    float m_scatterRadius = 2;
    float m_allyMightCoef = 0.5F;
    /// The might grows with the number of abilities to this power.
    float m_abilitieAmountPower = 1.75F;
    std::vector<ItemsList> m_supportUnits;
    std::vector<Ref<Subject>> m_subjects;
    std::vector<Ref<AbilitiesController>> m_subjectsAbilities;
    std::vector<Ref<SquadSubjectReviveTimer>> m_reviveTimers;
    /// The very record that `GameInstance` saves.
    SquadDataPtr m_data;

    AUTHORED_FIELDS(Squad, Component, m_scatterRadius, m_allyMightCoef, m_abilitieAmountPower, m_supportUnits)
};

} // namespace Qelvar
