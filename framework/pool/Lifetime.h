#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Removes its object, pooled or not, some time after it was enabled.
class Lifetime final : public Component {
public:
    /// Scaled seconds; never unless above 0.
    float lifetime = -1;

private:
    void OnEnable() override { m_timer = 0; }
    void OnUpdate(float a_deltaTime) override;

    float m_timer = 0;

    AUTHORED_FIELDS(Lifetime, Component, lifetime)
};

} // namespace Corvel
