#pragma once

#include "game/Game.h"

namespace Qelvar::QelvarStatics {

/// Every pause of the game goes through here.
inline void ToggleGamePauseTimeScale(bool a_pause) {
    Time::SetScale(a_pause ? 0 : 1);
}

} // namespace Qelvar::QelvarStatics
