/*
 * Opens the authored lobby screen for the subject whose wait in the trigger on the same object has
 * run out; without that trigger nothing is subscribed.
 */
#include "game/ui/lobby/zones/ToggleLobbyUIPanelOnTriggerEnter.h"

namespace Qelvar {

REGISTER_COMPONENT(ToggleLobbyUIPanelOnTriggerEnter)

void ToggleLobbyUIPanelOnTriggerEnter::OnCreate() {
    m_trigger = GetComponent<OnSubjectEnterTriggerWithTimer>();
    if (m_trigger) m_trigger->e_onTimerElapsed.Add(this, &ToggleLobbyUIPanelOnTriggerEnter::OnTimerElapsed);
}

void ToggleLobbyUIPanelOnTriggerEnter::OnTimerElapsed(Subject* a_subj) {
    UILobby::ToggleUIPanel(m_toggleMe, true, a_subj);
}

} // namespace Qelvar
