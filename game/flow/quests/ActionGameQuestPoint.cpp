/*
 * Turns a completed stay in a zone into an item in the mode's store. Enabling the object finds the
 * trigger and the timer and subscribes to both; disabling drops those subscriptions. While the
 * timer runs, updates draw its elapsed share, and the trigger's event then grants the item and
 * switches the zone off.
 */
#include "game/flow/quests/ActionGameQuestPoint.h"

#include "framework/core/Lists.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/quests/OnSubjectEnterTriggerWithTimer.h"
#include "game/ui/visuals/EquipmentOnTheSubjectVisuals.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

REGISTER_COMPONENT(ActionGameQuestPoint)
REGISTER_COMPONENT(ActionGameQuestPoint_Rescue)

void ActionGameQuestPoint::OnEnableRoutine() {
    // An authored trigger wins; the search on this object is only the fallback.
    if (!m_trigger) m_trigger = GetComponent<OnSubjectEnterTriggerWithTimer>();
    m_timer = GetComponent<Timer>();
    ToggleSubs(true);
    ToggleSubsToTimer(true);
    ClearProgressIndication();
}

void ActionGameQuestPoint::OnDisableRoutine() {
    ToggleSubs(false);
    ToggleSubsToTimer(false);
}

void ActionGameQuestPoint::OnUpdate(float /*a_deltaTime*/) {
    if (m_timer && m_timer->IsRunning()) ShowProgress(m_timer->ElapsedPercent());
}

void ActionGameQuestPoint::ToggleSubs(bool a_on) {
    if (m_trigger) m_trigger->e_onTimerElapsed.Toggle(a_on, this, &ActionGameQuestPoint::OnTimerElapsedEvent);
}

void ActionGameQuestPoint::ToggleSubsToTimer(bool a_on) {
    if (m_timer) m_timer->e_onTimerStateChange.Toggle(a_on, this, &ActionGameQuestPoint::OnTimerStateChangeEvent);
}

void ActionGameQuestPoint::OnTimerStateChangeEvent(Timer::ETimerState a_state) {
    // OnUpdate draws only while the timer runs, so without this reset the last fraction would stay
    // on screen.
    if (a_state != Timer::ETimerState::RUNNING) ClearProgressIndication();
}

void ActionGameQuestPoint::OnTimerElapsedEvent(Subject* /*a_subject*/) {
    if (!GameMode::Initialized()) return;
    GameMode::I().Store->Add(m_addItem);
    GetObject().SetActive(false);
}

void ActionGameQuestPoint::ShowProgress(float a_fraction) {
    if (m_progress) m_progress->SetValue(a_fraction);
    // The slider takes the raw fraction, the label a whole percentage: 0.256 reads 26%.
    if (m_progressText) m_progressText->SetText(fmt::format("{0}%", RoundToInt(a_fraction * 100)));
}

void ActionGameQuestPoint_Rescue::OnEnableRoutine() {
    ActionGameQuestPoint::OnEnableRoutine();
    // Picked anew at each enabling, and kept so that CurrentBody can name the body shown here.
    m_currentBody = ExtensionMethods::Random(Constants::Quest::RESCUE_CANDIDATES);
    const Item body(Constants::Item::TYPE_EQUIP_BODY, m_currentBody, 1);
    if (m_visual) m_visual->RefreshVisual(EquipmentData::EType::BODY, &body);
}

} // namespace Qelvar
