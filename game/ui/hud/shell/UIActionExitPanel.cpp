#include "game/ui/hud/shell/UIActionExitPanel.h"

#include "game/flow/level/ActionGameMode.h"
#include "game/ui/general/UIGeneral.h"
#include "game/ui/hud/UIAction.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionExitPanel)

void UIActionExitPanel::OnCreate() {
    m_noButton->e_onClick.Add(this, &UIActionExitPanel::OnNoClick);
    m_exitButton->e_onClick.Add(this, &UIActionExitPanel::OnExitClick);
}

void UIActionExitPanel::ClosePanels() {
    UIAction::ToggleExitPanel(false);
    UIGeneral::ToggleSettings(false);
}

void UIActionExitPanel::OnExitClick() {
    // The settings, and so this panel, can still be reached after the level's end.
    if (ActionGameMode* mode = ActionGameMode::Current(); mode && !mode->IsOver()) mode->GameOver();
    ClosePanels();
}

} // namespace Qelvar
