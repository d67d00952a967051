/*
 * Runs the squad while it plays: its might, its abilities, and the fall and return of its members.
 * Member events arrive here, are acted on and are then passed on through the squad's own events. A
 * fallen member is switched off and not removed; for an ally a revive timer is started, whose end
 * brings it back beside the leader. The leader is the member at index 0, and the might follows
 * from the number of its abilities.
 */
#include "game/combat/squad/Squad.h"

#include "framework/audio/Audio.h"
#include "framework/effects/EffectsController.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/movement/AISubjectMove.h"
#include "game/combat/squad/SquadSubjectReviveTimer.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/statics/Spawning.h"
#include "game/ui/general/UIGeneral.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "platform/physics/Collider.h"

namespace Qelvar {

// The squad in play. How it comes together is in SquadAssembly.cpp.

REGISTER_COMPONENT(Squad)

void Squad::EndPlay() {
    ToggleSubsToReviveTimers(false);
    ToggleSubsToActionGameMode(false);
    for (Subject* member : Live(m_subjects)) {
        // Unsubscribed first, so that nothing a member raises while it ends comes back to the
        // squad.
        ToggleSubsToSquadSubjectEvents(false, *member);
        member->EndPlay(Subject::EDestroyReason::NONE);
    }
    m_subjects.clear();
    for (AbilitiesController* abilities : Live(m_subjectsAbilities)) abilities->EndPlay();
    m_subjectsAbilities.clear();
}

AbilitiesController* Squad::AbilitiesOf(const Subject* a_subj) {
    return a_subj ? a_subj->GetComponent<AbilitiesController>() : nullptr;
}

// Raises the event even when the value is the same, so listeners recount on each call.
void Squad::SetMight(float a_might) {
    m_might = a_might;
    e_onSquadMightChange.Raise(a_might);
}

// Computes the might without storing it; the caller hands it to SetMight. A base of 100, 3
// abilities and a power of 0.5 give 100 * 4^0.5 = 200. The added 1 keeps the base might for a
// leader without abilities.
float Squad::UpdateSquadMight() const {
    const AbilitiesController* leader = AbilitiesOf(GetSubject(0));
    return m_baseMight *
           std::pow(static_cast<float>(leader ? leader->AbilitiesAmount() + 1 : 1), m_abilitieAmountPower);
}

void Squad::ApplyAbility(std::string_view a_abilityId) {
    const AbilityDataPtr record = QelvarConfigs::I()->abilities->Get(a_abilityId, false);
    if (!record) return;
    for (AbilitiesController* abilities : Live(m_subjectsAbilities))
        if (!record->IsForLeaderOnly() || abilities->Subj() == GetSubject(0)) abilities->ApplyAbility(a_abilityId);
    // After the loop, because the leader's new ability has to be in the count.
    SetMight(UpdateSquadMight());
    for (const Subject* member : Live(m_subjects))
        QelvarStatics::PlayVFXByAddress(Constants::VFX::UPGRADE, member->GetTransform(), &GetObject());
}

void Squad::ToggleUnits(bool a_on) {
    for (const Subject* member : Live(m_subjects)) member->GetObject().SetActive(a_on);
}

// Turned on, this shows the given member alone and stops its following; the others are hidden but
// their following is left as it is. Turned off, it shows the visuals of all live members and lets
// them follow again, whichever member is given.
void Squad::OnSubjectOnUI(bool a_on, Subject* a_subj) {
    for (const Subject* member : Live(m_subjects)) {
        const bool shownAlone = a_on && member == a_subj;
        if (member->Visual()) member->Visual()->GetObject().SetActive(!a_on || shownAlone);
        auto* follow = member->GetComponent<AISubjectFollowTheTarget>();
        if (!follow || (a_on && !shownAlone)) continue;
        follow->SetEnabled(!a_on);
        follow->ToggleCanMove(!a_on);
    }
}

void Squad::TakeThreeLives(const Subject* a_subj) {
    if (a_subj && a_subj->Attributes())
        a_subj->Attributes()->ApplyAttributeModifier({EAttributes::LIVES, EModifierType::ADD, -3});
}

void Squad::ToggleSubsToSquadSubjectEvents(bool a_on, Subject& a_subj) {
    a_subj.e_destroyRequest.Toggle(a_on, this, &Squad::OnSubjectPlayerDestroyRequest);
    a_subj.e_onAttributeChange.Toggle(a_on, this, &Squad::OnAttributeChangeEvent);
    a_subj.e_onSomeEvent.Toggle(a_on, this, &Squad::OnSquadSubjectSomeEvent);
}

void Squad::ToggleSubsToActionGameMode(bool a_on) {
    if (ActionGameMode* mode = ActionGameMode::Current())
        mode->e_onSubjectEndPlay.Toggle(a_on, this, &Squad::OnSubjectEndPlayEvent);
}

// Old subscriptions are dropped in both cases, so turning this on twice does not make a timer
// report twice. Turning on then rebuilds the list from the live members.
void Squad::ToggleSubsToReviveTimers(bool a_on) {
    for (SquadSubjectReviveTimer* timer : Live(m_reviveTimers)) ToggleSubsToReviveTimer(timer, false);
    if (!a_on) return;
    m_reviveTimers.clear();
    for (const Subject* member : Live(m_subjects)) AddSubjectReviveTimer(*member);
}

void Squad::ToggleSubsToReviveTimer(SquadSubjectReviveTimer* a_timer, bool a_on) {
    if (a_timer) a_timer->e_onStateChange.Toggle(a_on, this, &Squad::OnReviveTimerStateChange);
}

void Squad::AddSubjectReviveTimer(const Subject& a_subj) {
    SquadSubjectReviveTimer* timer = SquadSubjectReviveTimer::Of(a_subj);
    if (!timer) return;
    ToggleSubsToReviveTimer(timer, true);
    m_reviveTimers.emplace_back(timer);
}

void Squad::OnAttributeChangeEvent(Subject& a_subj, const Attribute& a_attrib, const AttributeModifier& a_mf) {
    // A hit that the member survives: lives lowered by an added negative value, with some left.
    // Going from 3 to 2 gives a moment of invulnerability, while going from 1 to 0 is just passed
    // on.
    if (a_attrib.id == EAttributes::LIVES && a_attrib.currentValue > 0 && a_mf.type == EModifierType::ADD &&
        a_mf.value < 0) {
        GameInstance::HapticPlay();
        InvulnerabilityForSquadSubject(a_subj);
    }
    e_onSubjectAttributeChange.Raise(a_subj, a_attrib, a_mf);
}

void Squad::InvulnerabilityForSquadSubject(Subject& a_subj) {
    if (AbilitiesController* abilities = AbilitiesOf(&a_subj); abilities && abilities->Effects()) {
        abilities->ActivateEffect(Constants::Effects::INVULNERABILITY);
        // At once, or the next enemy of the same frame would take another life.
        abilities->Effects()->Tick(0);
    }
    QelvarStatics::PlayVFXByAddress(Constants::VFX::INVULNERABILITY, a_subj.GetTransform(), &GetObject());
}

void Squad::OnSubjectPlayerDestroyRequest(Subject& a_subj, Subject::EDestroyReason a_reason) {
    // Comes before the event, so listeners find the unit already switched off.
    if (a_reason != Subject::EDestroyReason::NONE) DisableSquadUnit(a_subj);
    e_onSubjectDestroyRequest.Raise(a_subj, a_reason);
}

void Squad::DisableSquadUnit(Subject& a_subj) {
    if (a_subj.MyGun()) a_subj.MyGun()->ToggleAimUpdateCoroutine(false);
    if (a_subj.BodyCollider()) a_subj.BodyCollider()->SetEnabled(false);
    if (auto* follow = a_subj.GetComponent<AISubjectFollowTheTarget>()) {
        follow->SetEnabled(false);
        // Else the body would slide on to its last destination.
        follow->ToggleCanMove(false);
    }
    // Just allies return by timer; for other types, the leader among them if it is not an ally,
    // nothing more happens here.
    if (a_subj.Type() != Subject::EType::ALLY) return;

    float seconds = a_subj.Value(EAttributes::TIMER);
    if (seconds <= 0) {
        Log::Error("Revive time is less than zeor! Please fix it!");
        // A missing revive time leaves the unit down for nearly three hours instead of reviving it
        // at once.
        seconds = 9999;
    }
    if (SquadSubjectReviveTimer* timer = SquadSubjectReviveTimer::Of(a_subj)) timer->Restart(seconds);
    UIGeneral::ShowPopup(Constants::SID::SQUAD_UNIT_DEAD_POPUP, 1.2F);
}

void Squad::OnReviveTimerStateChange(Subject& a_subj, Timer::ETimerState a_newState) {
    if (a_newState == Timer::ETimerState::FINISHED) ReviveSquadUnit(a_subj);
}

void Squad::ReviveSquadUnit(Subject& a_subj) {
    // A timer that ends for a unit already on its feet must not move or heal it.
    if (a_subj.Alive()) return;
    // Before the collider comes back, so that the unit can't be hit in the moment of its return.
    InvulnerabilityForSquadSubject(a_subj);
    a_subj.Revive();
    if (auto* follow = a_subj.GetComponent<AISubjectFollowTheTarget>(); follow && GetSubject(0)) {
        follow->SetEnabled(true);
        follow->ToggleCanMove(true);
        // Moved while the collider is still off, so it touches nothing at the place where it fell.
        // A leader at (10, 4, 0) and an offset of (-2, 0, 0) give (8, 4, 0). Without a leader or a
        // follow component, the unit rises where it lies.
        a_subj.GetTransform().SetPosition(GetSubject(0)->GetTransform().Position() + follow->FollowOffset());
    }
    if (a_subj.BodyCollider()) a_subj.BodyCollider()->SetEnabled(true);
    if (a_subj.MyGun()) a_subj.MyGun()->ToggleAimUpdateCoroutine(true);
    // After the gun, which starts aiming by itself if this activates it.
    a_subj.GetObject().SetActive(true);
    a_subj.SomeEventHappen(ESomeEvents::REVIVE);
    Audio::PlaySound(Constants::Sound::SWOOSH_SUCCESS);
}

void Squad::OnSubjectEndPlayEvent(Subject& a_subj, Subject::EDestroyReason a_destroyReason) {
    // Abilities hear of common enemies that fell in play. Teardown has the reason NONE, and bosses
    // have a type of their own, so neither gets through.
    if (a_destroyReason == Subject::EDestroyReason::NONE || a_subj.Type() != Subject::EType::ENEMY) return;
    for (AbilitiesController* abilities : Live(m_subjectsAbilities))
        abilities->OnEnemySubjectEndPlay(a_subj, a_destroyReason);
}

} // namespace Qelvar
