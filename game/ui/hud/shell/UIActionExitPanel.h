#pragma once

#include "game/Game.h"
#include "platform/ui/Button.h"

namespace Qelvar {

/// Asks whether to leave the level.
class UIActionExitPanel final : public Component {
public:
    void Toggle(bool a_on) { GetObject().SetActive(a_on); }
    /// Closes this panel and the settings under it.
    static void ClosePanels();

private:
    void OnCreate() override;
    void OnNoClick() { ClosePanels(); }
    void OnExitClick();
    static Task<> EndLevel();

    Ref<Button> m_noButton;
    Ref<Button> m_exitButton;

    AUTHORED_FIELDS(UIActionExitPanel, Component, m_noButton, m_exitButton)
};

} // namespace Qelvar
