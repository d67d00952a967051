/*
 * Allows the rating request from a first parameter of 1 upwards.
 */
#include "game/flow/props/RateUsController_Qelvar.h"

namespace Qelvar {

REGISTER_COMPONENT(RateUsController_Qelvar)

bool RateUsController_Qelvar::ShowRateUsCondition(int IntParam, bool /*BoolParam*/, float /*FloatParam*/) {
    return IntParam > 0;
}

} // namespace Qelvar
