#pragma once

#include "framework/engage/RateUsController.h"
#include "game/Game.h"

namespace Qelvar {

/// Asks for a rating only once the player has won a level. Its first parameter is the highest unlocked level.
class RateUsController_Qelvar final : public RateUsController {
    bool ShowRateUsCondition(int IntParam, bool BoolParam, float FloatParam) override;

    AUTHORED_FIELDS(RateUsController_Qelvar, RateUsController)
};

} // namespace Qelvar
