/*
 * Builds attribute lists from two sources: items, where repeated ids are merged into one entry,
 * and text, where entries are separated by '|' and their fields by ':'.
 */
#include "game/flow/statics/AttributesStatics.h"

#include "game/flow/statics/AttributeReads.h"
#include "game/flow/statics/Payloads.h"

namespace Qelvar::AttributesStatics {

std::vector<Attribute> ToAttributeList(const std::vector<Item>& a_items) {
    std::vector<Attribute> list;
    for (const Item& item : a_items) {
        Attribute attribute;
        if (!QelvarStatics::AsAttribute(item, attribute)) continue;
        const auto earlier = std::ranges::find(list, attribute.id, &Attribute::id);
        if (earlier == list.end()) {
            list.push_back(attribute);
            continue;
        }
        // Current values add up while the bounds come from the later item, in the earlier one's
        // place: 5 of 10, then 3 of 20, becomes 8 of 20.
        attribute.currentValue += earlier->currentValue;
        *earlier = attribute;
    }
    return list;
}

std::vector<Attribute> ListFromString(std::string_view a_text) {
    std::vector<Attribute> list;
    // An unreadable entry still takes its place in the list, as an empty attribute.
    if (!a_text.empty()) std::ranges::transform(Split(a_text, '|'), std::back_inserter(list), FromString);
    return list;
}

Attribute FromString(std::string_view a_entry) {
    const std::vector<std::string_view> fields = Split(a_entry, ':');
    // Id and current value are required; minimum and maximum may follow, as in "HEALTH:50:0:100".
    if (fields.size() < 2) return {};
    const std::optional<EAttributes> id = ParseEnum<EAttributes>(fields[0]);
    if (!id) {
        Log::Error("BAD Attribute id! {}", fields[0]);
        return {};
    }
    const std::optional<float> current = ParseDecimal(fields[1]);
    if (!current) return {};
    // A bound that is missing or cannot be parsed counts as 0, whereas a bad current value rejects
    // the entry.
    const auto bound = [&](std::size_t a_field) {
        return a_field < fields.size() ? ParseDecimal(fields[a_field]).value_or(0) : 0;
    };
    return {*id, bound(2), bound(3), *current};
}

} // namespace Qelvar::AttributesStatics
