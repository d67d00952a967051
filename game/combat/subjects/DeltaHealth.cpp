/*
 * Applies a fixed health change to whatever enters the trigger, skipping objects without Health
 * and those of a friendly team.
 */
#include "game/combat/subjects/DeltaHealth.h"

#include "framework/core/TeamTag.h"
#include "game/combat/subjects/Health.h"
#include "platform/physics/Collider.h"

namespace Qelvar {

REGISTER_COMPONENT(DeltaHealth)

void DeltaHealth::OnTriggerEnter(Collider& a_other) {
    auto* health = a_other.GetComponent<Health>();
    if (!health || TeamTagStatics::IsFriendlyTeam(&a_other.GetObject(), &GetObject())) return;
    health->ApplyDelta(delta, flags);
    // Reports the authored delta, whatever dodge or armour left of it.
    e_onDamage.Raise(delta);
}

} // namespace Qelvar
