/*
 * Turns pointer clicks into events, with a countdown run by `OnUpdate` to pair double clicks.
 */
#include "framework/ui-kit/ClickListeners.h"

namespace Corvel {

REGISTER_COMPONENT(ClickListener)
REGISTER_COMPONENT(DoubleClickListener)

void ClickListener::OnPointerClick(const Pointer& /*a_pointer*/) {
    EventOnClick.Raise();
}

void DoubleClickListener::OnPointerClick(const Pointer& /*a_pointer*/) {
    // With a delay of 0.5, clicks at 0 and 0.7 do not pair, but one at 0.9 pairs with the second.
    if (++ClickCount > 1 && ClickDelayRemained > 0) {
        EventDoubleClick.Raise();
        ClickDelayRemained = -1;
        ClickCount = 0;
    } else {
        ClickDelayRemained = ClickDelay;
    }
}

void DoubleClickListener::OnUpdate(float a_deltaTime) {
    if (ClickDelayRemained > 0) ClickDelayRemained -= a_deltaTime;
}

} // namespace Corvel
