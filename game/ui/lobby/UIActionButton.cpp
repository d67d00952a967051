/*
 * A click loads the action scene through the game instance, with no state kept here.
 */
#include "game/ui/lobby/UIActionButton.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionButton)

void UIActionButton::OnButtonClick() {
    GameInstance::LoadScene(Constants::Scene::ACTION);
}

} // namespace Qelvar
