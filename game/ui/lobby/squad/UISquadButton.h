#pragma once

#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"

namespace Qelvar {

/// Opens the squad ring.
class UISquadButton final : public UIButtonClick {
    void OnButtonClick() override;

    AUTHORED_FIELDS(UISquadButton, UIButtonClick)
};

} // namespace Qelvar
