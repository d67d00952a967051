#pragma once

#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"

namespace Qelvar {

/// The notice of an advertisement break. Levels have no such breaks: `AdBreakController` removes it.
class UIAdBreak final : public UIButtonClick {
public:
    void Toggle(bool a_on);

    AUTHORED_FIELDS(UIAdBreak, UIButtonClick)
};

} // namespace Qelvar
