#pragma once

#include "framework/Framework.h"

namespace Platform {
class ParticleSystem;
}

namespace Corvel {

/// Removes or deactivates its object once a particle system has played, counted from each enabling.
class DestroyOrDisableAfterPlay final : public Component {
public:
    Ref<ParticleSystem> PS;
    bool bDestroy = false;
    /// Seconds on top of the play's length.
    float Delay = 0;

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    Task<> FinishAfter(float a_seconds);

    AUTHORED_FIELDS(DestroyOrDisableAfterPlay, Component, PS, bDestroy, Delay)
};

} // namespace Corvel
