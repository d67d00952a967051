#pragma once

#include "framework/effects/EffectsConfig.h"

namespace Corvel {

class AttributeSet;

/// One activation of an effect.
class AEffect {
public:
    float RemainedDuration = 0;

    explicit AEffect(EffectData a_data) : m_data(std::move(a_data)) {}
    virtual ~AEffect() = default;

    const std::string& Id() const { return m_data.id; }
    float Duration() const { return m_data.duration; }
    bool HasDuration() const { return m_data.duration > 0; }

    virtual void Activate(Ref<Object> /*a_instigator*/) {}
    /// Once for each attribute set when the effect starts.
    virtual void OnAdd(AttributeSet& /*a_unit*/) { RemainedDuration = Duration(); }
    virtual void AddDuration(float a_delta) { RemainedDuration += a_delta; }
    virtual void Tick(float a_deltaTime) {
        if (RemainedDuration > 0) RemainedDuration -= a_deltaTime;
    }
    /// Once for each attribute set when the effect ends.
    virtual void OnRemove(AttributeSet& /*a_unit*/) {}

protected:
    EffectData m_data;
};

using EffectPtr = std::shared_ptr<AEffect>;

} // namespace Corvel
