/*
 * Declares a click button that overrides one hook of its base and adds no authored fields.
 */
#pragma once

#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"

namespace Qelvar {

/// Opens the settings.
class UISettingsButton final : public UIButtonClick {
    void OnButtonClick() override;

    AUTHORED_FIELDS(UISettingsButton, UIButtonClick)
};

} // namespace Qelvar
