#pragma once

#include "framework/core/AManager.h"
#include "game/Game.h"

namespace Qelvar {

/// The interface that every playable scene has.
class UIGeneral final : public AManager<UIGeneral> {
public:
    static void ShowPopup(std::string_view a_sid, float a_showTime);

    AUTHORED_FIELDS(UIGeneral, AManager<UIGeneral>)
};

} // namespace Qelvar
