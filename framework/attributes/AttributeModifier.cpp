/*
 * Reads attribute modifiers from JSON or short text and derives new ones: two combined, a whole
 * list folded into one, or the opposite of one. The helpers leave their arguments as they are and
 * return a new modifier. Parse gives nullopt for text that it cannot read, and ReadJson turns that
 * into a failure at the node.
 */
#include "framework/attributes/AttributeModifier.h"

#include "platform/core/Json.h"

namespace Corvel {

using EModifierType = AttributeModifier::EModifierType;

std::optional<AttributeModifier> AttributeModifier::Parse(std::string_view a_text) {
    const std::vector<std::string_view> parts = Split(a_text, '|');
    if (parts.size() < 3) return std::nullopt;

    const std::optional<AttributeId> attribute = AttributeId::Parse(parts[0]);
    const std::optional<EModifierType> type = ParseEnum<EModifierType>(Trim(parts[1]));
    const std::optional<float> value = ParseFloat(parts[2]);
    if (!attribute || !type || !value) return std::nullopt;

    AttributeModifier modifier{*attribute, *type, *value};
    if (parts.size() == 4) {
        for (const std::string_view name : Split(parts[3], ',')) {
            // A flag name that does not parse counts as NONE and does not reject the modifier.
            modifier.flags |= ParseEnum<EPayloadFlags>(Trim(name)).value_or(EPayloadFlags::NONE);
        }
    }
    return modifier;
}

void AttributeModifier::ReadJson(JsonNode a_node) {
    if (!a_node.IsString()) return ReadFields(a_node, *this);

    const std::optional<AttributeModifier> modifier = Parse(a_node.AsString());
    if (!modifier) a_node.Fail("expected ATTRIBUTE|TYPE|VALUE[|FLAG,FLAG]");
    *this = *modifier;
}

namespace AttributeModifiersStatics {

AttributeModifier Combine(const AttributeModifier& a_one, const AttributeModifier& a_two) {
    // Gives the default modifier without logging, unlike the SET case below.
    if (!IsValid(a_one) || !IsValid(a_two) || a_one.attribute != a_two.attribute) return {};
    if (a_one.type == EModifierType::SET || a_two.type == EModifierType::SET) {
        Log::Error("Don't allow to combine SET type Attribute Modifiers!");
        return {};
    }

    const bool bothAdd = a_one.type == EModifierType::ADD && a_two.type == EModifierType::ADD;
    // Two ADDs sum, so 5 and 3 give 8; otherwise the values multiply and the first type is kept,
    // so ADD 5 with MULTIPLY 2 gives ADD 10.
    const float value = bothAdd ? a_one.value + a_two.value : a_one.value * a_two.value;
    return {a_one.attribute, a_one.type, value, a_one.flags | a_two.flags};
}

AttributeModifier Combined(const AttributeModifier& a_original, const std::vector<AttributeModifier>& a_combineWith) {
    AttributeModifier combined = a_original;
    if (IsValid(a_original)) {
        // Each step works on the result so far, so a step that cannot combine passes the default
        // modifier on to the next.
        for (const AttributeModifier& next : a_combineWith) combined = Combine(combined, next);
    }
    return combined;
}

AttributeModifier Revert(const AttributeModifier& a_original) {
    AttributeModifier revert = a_original;
    // ADD 5 becomes ADD -5 and MULTIPLY 4 becomes MULTIPLY 0.25. An invalid modifier, a SET or a
    // MULTIPLY by 0 has no opposite and comes back unchanged, so a caller cannot tell from the
    // result that nothing was reverted.
    if (!IsValid(a_original)) return revert;

    if (revert.type == EModifierType::ADD) {
        revert.value = -revert.value;
    } else if (revert.type != EModifierType::MULTIPLY) {
        Log::Error("Unable to generate Revert for AttributeModifier type: {0}", EnumName(revert.type));
    } else if (revert.value == 0) {
        Log::Error("Multiply value is 0!");
    } else {
        revert.value = 1 / revert.value;
    }
    return revert;
}

} // namespace AttributeModifiersStatics

} // namespace Corvel
