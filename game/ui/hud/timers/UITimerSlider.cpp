/*
 * Registers the ring as a component; its behaviour stands in the header.
 */
#include "game/ui/hud/timers/UITimerSlider.h"

namespace Qelvar {

REGISTER_COMPONENT(UITimerSlider)

} // namespace Qelvar
