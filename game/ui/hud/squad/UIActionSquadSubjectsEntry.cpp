/*
 * Ties a card to one squad member: lives while it is up, a revive button and countdown while it is
 * down. BeginPlay binds the member's attributes, icon and revive timer, and the timer's state
 * events then switch between the two views. A click asks for an advertisement, whose result can
 * stop the timer and revive the member early.
 */
#include "game/ui/hud/squad/UIActionSquadSubjectsEntry.h"

#include "framework/locale/TimerFormat.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/combat/squad/SquadSubjectReviveTimer.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/statics/Presentation.h"
#include "game/ui/hud/units/UILives.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionSquadSubjectsEntry)

void UIActionSquadSubjectsEntry::BeginPlay(Subject& a_subj) {
    m_subj = &a_subj;
    m_reviveTimer = SquadSubjectReviveTimer::Of(a_subj);
    m_lives->BeginPlay(a_subj.Attributes());
    // With no body item equipped, the icon stays as it is.
    if (const ItemPtr body = a_subj.Equipment()->GetEquippedItem(EquipmentData::EType::BODY))
        QelvarStatics::LoadEquipmentIcon(
            m_icon.Get(), QelvarConfigs::I()->equipment->Get(EquipmentData::EType::BODY, body->id, false).get());
    ToggleSubsToReviveTimer(true);
}

void UIActionSquadSubjectsEntry::EndPlay() {
    ToggleSubsToReviveTimer(false);
    m_offer.Withdraw();
    m_lives->EndPlay();
}

void UIActionSquadSubjectsEntry::OnStart() {
    // Added in OnStart and not in BeginPlay, so the click handler does not depend on a member
    // being bound.
    m_reviveButton->e_onClick.Add(this, &UIActionSquadSubjectsEntry::OnReviveClick);
}

void UIActionSquadSubjectsEntry::OnUpdate(float /*a_deltaTime*/) {
    // The slider and the text keep their last values while no countdown runs.
    if (!m_reviveTimer || !m_reviveTimer->IsRunning()) return;
    m_reviveSlider->SetValue(m_reviveTimer->ElapsedPercent());
    m_remainedTime->SetText(TimerFormat::OneDigitTime(m_reviveTimer->RemainedTime()));
}

void UIActionSquadSubjectsEntry::ToggleSubsToReviveTimer(bool a_on) {
    if (m_reviveTimer)
        m_reviveTimer->e_onTimerStateChange.Toggle(a_on, this, &UIActionSquadSubjectsEntry::OnTimerStateChangeEvent);
}

void UIActionSquadSubjectsEntry::OnTimerStateChangeEvent(Timer::ETimerState a_newState) {
    const bool down = a_newState == Timer::ETimerState::RUNNING;
    // Once the countdown is no longer running there is nothing left to offer, so a waiting request
    // is withdrawn.
    if (!down) m_offer.Withdraw();
    m_reviveButton->GetObject().SetActive(down);
    m_lives->GetObject().SetActive(!down);
}

void UIActionSquadSubjectsEntry::OnReviveClick() {
    m_offer.RequestOrGrant(*this, *m_reviveButton, Constants::ADPlacement::SQUAD_UNIT_REVIVE,
                           [this](bool a_result) { OnAdResult(a_result); });
}

void UIActionSquadSubjectsEntry::OnAdResult(bool a_result) {
    // Checked again at the answer, because the wait may outlast the countdown or the game mode.
    // Exist comes before the game mode is used.
    if (!a_result || !GameMode::Exist() || !GameMode::I().PController || !m_reviveTimer || !m_reviveTimer->IsRunning())
        return;
    // Stopped before the revival, so the countdown is no longer running when the squad brings the
    // member back.
    m_reviveTimer->Stop();
    GameMode::I().PController->Squad()->ReviveSquadUnit(*m_subj);
}

} // namespace Qelvar
