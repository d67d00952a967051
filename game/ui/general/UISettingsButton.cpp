/*
 * Forwards the click to the shared toggle, which also stops game time.
 */
#include "game/ui/general/UISettingsButton.h"

#include "game/ui/general/UIGeneral.h"

namespace Qelvar {

REGISTER_COMPONENT(UISettingsButton)

void UISettingsButton::OnButtonClick() {
    UIGeneral::ToggleSettings(true);
}

} // namespace Qelvar
