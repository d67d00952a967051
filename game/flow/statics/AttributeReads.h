#pragma once

#include "framework/attributes/AttributeSet.h"
#include "framework/items/Item.h"
#include "game/flow/vocabulary/Constants.h"

#include <span>

namespace Qelvar {

class Subject;
struct EquipmentData;

namespace QelvarStatics {

// A null set has no attributes, and the all-zero attribute stands for none.

inline Attribute GetAttribute(const AttributeSet* a_set, EAttributes a_id) {
    return a_set ? a_set->GetAttribute(a_id) : Attribute{};
}
inline float GetAttributeValue(const AttributeSet* a_set, EAttributes a_id) {
    return GetAttribute(a_set, a_id).currentValue;
}
inline bool HasAttribute(const AttributeSet* a_set, EAttributes a_id) {
    return GetAttribute(a_set, a_id).IsValid();
}
inline bool Is(const Attribute& a_attribute, EAttributes a_id) {
    return a_attribute.id == a_id;
}

bool AsAttribute(const Item& a_item, Attribute& o_attribute);
bool BonusAsAttribute(const Item& a_item, Attribute& o_attribute);
std::string AttributeToString(const Attribute& a_attribute);

/// In the list's order.
std::vector<Attribute> GetAttributesOfInterest(const std::vector<Attribute>& a_list,
                                               std::span<const EAttributes> a_filter);
/// These two go in the filter's order.
std::vector<Attribute> GetAttributesOfInterest(const AttributeSet* a_set, std::span<const EAttributes> a_filter);
std::vector<Attribute> GetAttributesOfInterest(const EquipmentData* a_data, std::span<const EAttributes> a_filter);

/// Applies or takes off an effect's current-value modifiers, without running the effect.
void ApplyAttributeModifiersFromEffect(AttributeSet* a_set, std::string_view a_effectId, int a_times, bool a_add);

/// A magazine's damage over the time to fire once and reload; 0 for a unit without a magazine or without that time.
float GetSubjectMight(const Subject& a_subject);
float GetSubjectVitality(const Subject& a_subject);

} // namespace QelvarStatics

} // namespace Qelvar
