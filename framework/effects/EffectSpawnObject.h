#pragma once

#include "framework/effects/AEffect.h"

namespace Corvel {

/// Spawns the templates of its payload where the instigator stands. They outlive the effect.
class EffectSpawnObject final : public AEffect {
public:
    using AEffect::AEffect;

    void Activate(Ref<Object> a_instigator) override;
};

} // namespace Corvel
