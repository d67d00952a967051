/*
 * Turns a click into a request to UILobby for the SQUAD panel.
 */
#include "game/ui/lobby/squad/UISquadButton.h"

#include "game/ui/lobby/UILobby.h"

namespace Qelvar {

REGISTER_COMPONENT(UISquadButton)

void UISquadButton::OnButtonClick() {
    UILobby::ToggleUIPanel(UILobby::ELobbyPanels::SQUAD, true);
}

} // namespace Qelvar
