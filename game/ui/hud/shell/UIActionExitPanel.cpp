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
    StartTask(EndLevel());
    ClosePanels();
}

// The settings, and so this panel, can be reached during the arrival and after the level's end.
Task<> UIActionExitPanel::EndLevel() {
    while (!GameMode::Initialized()) co_await NextFrame();
    if (ActionGameMode* mode = ActionGameMode::Current(); mode && !mode->IsOver()) mode->GameOver();
}

} // namespace Qelvar
