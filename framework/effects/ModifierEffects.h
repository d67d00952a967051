#pragma once

#include "framework/attributes/AttributeModifier.h"
#include "framework/effects/AEffect.h"

namespace Corvel {

/// An effect whose payload lists modifiers: applied in order, reverted in the opposite order.
class AModifierEffect : public AEffect {
public:
    explicit AModifierEffect(EffectData a_data);

    /// The all-zero modifier, which changes nothing, when the text is no modifier.
    static AttributeModifier GetMFFromString(std::string_view a_string);

    void OnAdd(AttributeSet& a_unit) override;
    void OnRemove(AttributeSet& a_unit) override;

private:
    virtual void Apply(AttributeSet& a_unit, const AttributeModifier& a_mf) const = 0;

    std::vector<AttributeModifier> m_mfs;
};

/// Changes current values.
class EffectAttrbuteMF final : public AModifierEffect {
public:
    using AModifierEffect::AModifierEffect;

private:
    void Apply(AttributeSet& a_unit, const AttributeModifier& a_mf) const override;
};

/// Changes maximum values.
class EffectAttributeMaxValueMF final : public AModifierEffect {
public:
    using AModifierEffect::AModifierEffect;

private:
    void Apply(AttributeSet& a_unit, const AttributeModifier& a_mf) const override;
};

} // namespace Corvel
