/*
 * Waits out the play of a particle system, then destroys or deactivates the object.
 */
#include "framework/core/components/DestroyOrDisableAfterPlay.h"

#include "framework/core/CustomDestroy.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvel {

REGISTER_COMPONENT(DestroyOrDisableAfterPlay)

void DestroyOrDisableAfterPlay::OnEnable() {
    // A 4 second system at speed 2 with a Delay of 1 finishes after 3 seconds. A speed of zero has
    // no end to wait for.
    if (PS && PS->SimulationSpeed() > 0) StartRoutine(FinishAfter(PS->Duration() / PS->SimulationSpeed() + Delay));
}

Task<> DestroyOrDisableAfterPlay::FinishAfter(float a_seconds) {
    co_await Seconds(a_seconds);
    if (bDestroy) {
        ExtensionMethods::CustomDestroy(&GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

} // namespace Corvel
