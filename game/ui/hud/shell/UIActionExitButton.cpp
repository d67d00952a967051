#include "framework/ui-kit/UIButtonClick.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/ui/hud/UIAction.h"

namespace Qelvar {

/// Opens the exit panel. It hides itself in a scene that is not a level.
class UIActionExitButton final : public UIButtonClick {
    void OnEnableRoutine() override {
        UIButtonClick::OnEnableRoutine();
        if (GameMode::Exist() && !ActionGameMode::Current()) GetObject().SetActive(false);
    }

    void OnButtonClick() override { UIAction::ToggleExitPanel(true); }

    AUTHORED_FIELDS(UIActionExitButton, UIButtonClick)
};

REGISTER_COMPONENT(UIActionExitButton)

} // namespace Qelvar
