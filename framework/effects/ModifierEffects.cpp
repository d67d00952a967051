/*
 * Parses the text entries of an effect's payload into modifiers once, at construction, then
 * applies them in OnAdd and undoes them in OnRemove. The loops are shared, and each subclass
 * supplies just the call that changes either current or maximum values.
 */
#include "framework/effects/ModifierEffects.h"

#include "framework/attributes/AttributeSet.h"

namespace Corvel {

AModifierEffect::AModifierEffect(EffectData a_data) : AEffect(std::move(a_data)) {
    for (const std::string& entry : m_data.payload) m_mfs.push_back(GetMFFromString(entry));
}

AttributeModifier AModifierEffect::GetMFFromString(std::string_view a_string) {
    return AttributeModifier::Parse(a_string).value_or(AttributeModifier{});
}

void AModifierEffect::OnAdd(AttributeSet& a_unit) {
    AEffect::OnAdd(a_unit);
    for (const AttributeModifier& modifier : m_mfs) Apply(a_unit, modifier);
}

void AModifierEffect::OnRemove(AttributeSet& a_unit) {
    // Last applied, first undone: modifiers A and B are reverted as B, then A.
    for (const AttributeModifier& modifier : std::views::reverse(m_mfs)) {
        Apply(a_unit, AttributeModifiersStatics::Revert(modifier));
    }
}

void EffectAttrbuteMF::Apply(AttributeSet& a_unit, const AttributeModifier& a_mf) const {
    a_unit.ApplyAttributeModifier(a_mf);
}

void EffectAttributeMaxValueMF::Apply(AttributeSet& a_unit, const AttributeModifier& a_mf) const {
    a_unit.ApplyAttributeMaxValueModifier(a_mf);
}

} // namespace Corvel
