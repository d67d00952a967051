#pragma once

#include "framework/attributes/AttributeId.h"

namespace Corvel {

/// A change to one attribute. The all-zero modifier stands for none.
/// Content may write one as "ATTRIBUTE|TYPE|VALUE" or "ATTRIBUTE|TYPE|VALUE|FLAG,FLAG".
struct AttributeModifier {
    enum class EModifierType { NONE, ADD, MULTIPLY, SET };
    NESTED_ENUM_NAMES(EModifierType, NONE, ADD, MULTIPLY, SET)

    /// CRIT, FIRE, ICE, RANGE and MELEE are only carried along, for listeners.
    enum class EPayloadFlags {
        NONE = 0,
        /// Keeps the current value within its range; when the maximum changes, the current value goes to it.
        CLAMP = 1,
        CRIT = 2,
        FIRE = 4,
        ICE = 8,
        /// Rounds a multiplied current value, or a changed maximum, halves to even.
        ROUND = 16,
        RANGE = 32,
        MELEE = 64,
        /// Lets the current value pass the maximum, which would otherwise rise with it.
        OVERFLOW = 128
    };
    NESTED_ENUM_NAMES(EPayloadFlags, NONE, CLAMP, CRIT, FIRE, ICE, ROUND, RANGE, MELEE, OVERFLOW)

    /// -1 means none.
    AttributeId attribute;
    EModifierType type = EModifierType::NONE;
    float value = 0;
    EPayloadFlags flags = EPayloadFlags::NONE;

    /// Reads the text form. Unknown flags are ignored, and so are all flags when more parts follow them.
    static std::optional<AttributeModifier> Parse(std::string_view a_text);

    bool operator==(const AttributeModifier&) const = default;

    void ReadJson(JsonNode a_node);

    RECORD_FIELDS(AttributeModifier, attribute, type, value, flags)
};

ENUM_FLAGS(AttributeModifier::EPayloadFlags)

namespace AttributeModifiersStatics {

inline bool ClampAttribute(const AttributeModifier& a_mf) {
    return HasFlag(a_mf.flags, AttributeModifier::EPayloadFlags::CLAMP);
}
inline bool Crit(const AttributeModifier& a_mf) {
    return HasFlag(a_mf.flags, AttributeModifier::EPayloadFlags::CRIT);
}
inline bool RoundToInt(const AttributeModifier& a_mf) {
    return HasFlag(a_mf.flags, AttributeModifier::EPayloadFlags::ROUND);
}
inline bool Overflow(const AttributeModifier& a_mf) {
    return HasFlag(a_mf.flags, AttributeModifier::EPayloadFlags::OVERFLOW);
}
inline bool IsValid(const AttributeModifier& a_mf) {
    return a_mf.type != AttributeModifier::EModifierType::NONE && a_mf.attribute != -1;
}

/// One modifier of the first one's type: two ADDs sum, anything else multiplies. All-zero when they do not combine.
AttributeModifier Combine(const AttributeModifier& a_one, const AttributeModifier& a_two);
AttributeModifier Combined(const AttributeModifier& a_original, const std::vector<AttributeModifier>& a_combineWith);
/// The modifier that undoes this one. A SET cannot be undone: it is logged and given back.
AttributeModifier Revert(const AttributeModifier& a_original);

} // namespace AttributeModifiersStatics

} // namespace Corvel
