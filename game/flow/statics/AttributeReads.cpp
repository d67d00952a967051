/*
 * Converts items to attributes, filters attributes for callers, applies an effect's modifiers
 * directly, and condenses a unit's attributes into two ratings. Absent input gives empty lists or
 * zero attributes instead of errors, so callers test the result.
 */
#include "game/flow/statics/AttributeReads.h"

#include "framework/effects/EffectStatics.h"
#include "framework/effects/ModifierEffects.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

namespace {

// Serves both attribute sets and equipment data, which share the GetAttribute call. An id that the
// source lacks is left out, so the result can be shorter than the filter; an id repeated in the
// filter is picked twice.
template <class Source>
std::vector<Attribute> Pick(const Source* a_source, std::span<const EAttributes> a_filter) {
    std::vector<Attribute> picked;
    if (!a_source) return picked;
    for (const EAttributes id : a_filter)
        if (const Attribute attribute = a_source->GetAttribute(id); attribute.IsValid()) picked.push_back(attribute);
    return picked;
}

bool ItemAsAttribute(const Item& a_item, std::string_view a_type, int a_max, Attribute& o_attribute) {
    // The type is compared first, so the id of an unrelated item is not parsed at all.
    const std::optional<EAttributes> id = a_item.type == a_type ? ParseEnum<EAttributes>(a_item.id) : std::nullopt;
    // The output is written in both cases, so a failed call clears what the caller had there. An
    // amount of 5 with a maximum of 10 gives minimum 0, maximum 10 and current 5.
    o_attribute = id ? Attribute{*id, 0, static_cast<float>(a_max), static_cast<float>(a_item.amount)} : Attribute{};
    return id.has_value();
}

} // namespace

bool QelvarStatics::AsAttribute(const Item& a_item, Attribute& o_attribute) {
    return ItemAsAttribute(a_item, Constants::Item::TYPE_ATTRIBUTE, a_item.max, o_attribute);
}

bool QelvarStatics::BonusAsAttribute(const Item& a_item, Attribute& o_attribute) {
    // A bonus carries no upper bound of its own, so its maximum is set to 0 and only the amount
    // matters.
    return ItemAsAttribute(a_item, Constants::Item::TYPE_ATTRIBUTE_BONUS, 0, o_attribute);
}

std::string QelvarStatics::AttributeToString(const Attribute& a_attribute) {
    // The current value stands between its bounds: minimum 0, current 50 and maximum 100 print as
    // [0 < 50 > 100].
    return fmt::format("{0} [{1} < {2} > {3}]", EnumName(a_attribute.id.As<EAttributes>()), a_attribute.minValue,
                       a_attribute.currentValue, a_attribute.maxValue);
}

std::vector<Attribute> QelvarStatics::GetAttributesOfInterest(const std::vector<Attribute>& a_list,
                                                              std::span<const EAttributes> a_filter) {
    std::vector<Attribute> picked;
    // Entries that share an id are all kept.
    for (const Attribute& attribute : a_list)
        if (std::ranges::count(a_filter, attribute.id.As<EAttributes>()) > 0) picked.push_back(attribute);
    return picked;
}

std::vector<Attribute> QelvarStatics::GetAttributesOfInterest(const AttributeSet* a_set,
                                                              std::span<const EAttributes> a_filter) {
    return Pick(a_set, a_filter);
}

std::vector<Attribute> QelvarStatics::GetAttributesOfInterest(const EquipmentData* a_data,
                                                              std::span<const EAttributes> a_filter) {
    return Pick(a_data, a_filter);
}

void QelvarStatics::ApplyAttributeModifiersFromEffect(AttributeSet* a_set, std::string_view a_effectId, int a_times,
                                                      bool a_add) {
    if (!a_set || !QelvarConfigs::I()) return;
    for (int i = 0; i < a_times; ++i) {
        const EffectPtr effect = EffectStatics::Implementation(a_effectId, QelvarConfigs::I()->effects);
        // An unknown effect or one of another type ends the call, as further rounds would ask for
        // the same id. A count of zero or less never reaches this point.
        if (!dynamic_cast<EffectAttrbuteMF*>(effect.get())) return;
        if (a_add)
            effect->OnAdd(*a_set);
        else
            effect->OnRemove(*a_set);
    }
}

float QelvarStatics::GetSubjectMight(const Subject& a_subject) {
    using enum EAttributes;
    // The magazine's capacity is read, not the rounds left, so the rating does not fall as a unit
    // shoots.
    const float magazine = GetAttribute(a_subject.Attributes(), AMMO).maxValue;
    const float seconds = a_subject.Value(RANGE_COOLDOWN) + a_subject.Value(RELOAD_TIME);
    // Damage 10, magazine 6, cooldown 0.5 and reload 1.5 give 10 * 6 / 2 = 30. The test on seconds
    // prevents a division by zero.
    return magazine > 0 && seconds != 0 ? a_subject.Value(DAMAGE_RANGE) * magazine / seconds : 0;
}

float QelvarStatics::GetSubjectVitality(const Subject& a_subject) {
    // A plain product, so health 100 at speed 3 rates 300, and a zero in either makes the whole
    // rating 0.
    return a_subject.Value(EAttributes::HEALTH) * a_subject.Value(EAttributes::SPEED);
}

} // namespace Qelvar
