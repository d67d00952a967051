#pragma once

#include "game/flow/quests/OnSubjectEnterTriggerWithTimer.h"
#include "game/ui/lobby/UILobby.h"

namespace Qelvar {

/// Opens a screen once the leader has stood in the zone of its object for long enough.
class ToggleLobbyUIPanelOnTriggerEnter final : public Component {
    void OnCreate() override;
    void OnTimerElapsed(Subject* a_subj);

    UILobby::ELobbyPanels m_toggleMe = UILobby::ELobbyPanels::NONE;
    Ref<OnSubjectEnterTriggerWithTimer> m_trigger;

    AUTHORED_FIELDS(ToggleLobbyUIPanelOnTriggerEnter, Component, m_toggleMe)
};

} // namespace Qelvar
