#pragma once

#include "game/Game.h"

namespace Qelvar {

/// Changes the health of every unit of another team that enters its trigger.
class DeltaHealth final : public Component {
public:
    /// With the delta, once for each unit.
    Event<float> e_onDamage;
    EPayloadFlags flags = EPayloadFlags::NONE;
    /// Negative for damage.
    float delta = 0;

private:
    void OnTriggerEnter(Collider& a_other) override;

    AUTHORED_FIELDS(DeltaHealth, Component, flags, delta)
};

} // namespace Qelvar
