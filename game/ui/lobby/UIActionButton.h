#pragma once

#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"

namespace Qelvar {

/// Goes straight to the selected level, with no advertisement and no departure.
class UIActionButton final : public UIButtonClick {
    void OnButtonClick() override;

    AUTHORED_FIELDS(UIActionButton, UIButtonClick)
};

} // namespace Qelvar
