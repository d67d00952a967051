/*
 * Changes a numeric stat by modifiers and reads it from JSON or short text. CanApply guards both
 * ways in, one of which changes the current value and the other the maximum. Adding, multiplying
 * and setting the value all end in SetValue and then ClampValue, so the range is settled in one
 * place. A change of the maximum does not pass through them.
 */
#include "framework/attributes/Attribute.h"

#include "platform/core/Json.h"

namespace Corvel {

namespace {

using EType = AttributeModifier::EModifierType;

// Lets through just the three types that the callers handle, so their chains of ifs need no
// fallback. A valid modifier for another attribute logs its own error and then the general one.
bool CanApply(const AttributeModifier& a_mf, AttributeId a_id) {
    const bool valid = AttributeModifiersStatics::IsValid(a_mf);
    if (valid && a_mf.attribute != a_id) {
        Log::Error("Trying to apply wrong modifier to the attribute!  MF: {0}  ATTRIB: {1} ", a_mf.attribute.value,
                   a_id.value);
    } else if (valid && (a_mf.type == EType::ADD || a_mf.type == EType::MULTIPLY || a_mf.type == EType::SET)) {
        return true;
    }
    Log::Error("ApplyAttributeMF -> Bad Parameters!");
    return false;
}

} // namespace

bool Attribute::ApplyAttributeMF(const AttributeModifier& a_mf) {
    if (!CanApply(a_mf, id)) return false;

    const bool clamp = AttributeModifiersStatics::ClampAttribute(a_mf);
    const bool overflow = AttributeModifiersStatics::Overflow(a_mf);
    if (a_mf.type == EType::ADD) AddValue(a_mf.value, clamp, overflow);
    if (a_mf.type == EType::SET) SetValue(a_mf.value, clamp, overflow);
    if (a_mf.type == EType::MULTIPLY) {
        MultiplyValue(a_mf.value, clamp, overflow, AttributeModifiersStatics::RoundToInt(a_mf));
    }
    return true;
}

bool Attribute::ApplyAttributeMaxValueMF(const AttributeModifier& a_mf) {
    if (!CanApply(a_mf, id)) return false;

    if (a_mf.type == EType::ADD) maxValue += a_mf.value;
    if (a_mf.type == EType::MULTIPLY) maxValue *= a_mf.value;
    if (a_mf.type == EType::SET) maxValue = a_mf.value;

    // Rounds after any of the three types, while on the current value the flag matters to MULTIPLY
    // alone.
    if (AttributeModifiersStatics::RoundToInt(a_mf)) maxValue = std::nearbyint(maxValue);
    if (AttributeModifiersStatics::ClampAttribute(a_mf)) currentValue = maxValue;
    return true;
}

void Attribute::AddValue(float a_value, bool a_clampFlag, bool a_overflowAllowed) {
    SetValue(currentValue + a_value, a_clampFlag, a_overflowAllowed);
}

void Attribute::MultiplyValue(float a_value, bool a_clampFlag, bool a_overflowAllowed, bool a_roundToInt) {
    if (a_value == 0) {
        Log::Error("Multiply attribute bu 0 is not allowed yet:)");
        return;
    }
    const float product = currentValue * a_value;
    // In the default rounding mode a half goes to the even neighbour: 5 * 0.5 = 2.5 becomes 2.
    SetValue(a_roundToInt ? std::nearbyint(product) : product, a_clampFlag, a_overflowAllowed);
}

void Attribute::SetValue(float a_value, bool bClamp, bool a_overflowAllowed) {
    currentValue = a_value;
    ClampValue(bClamp, a_overflowAllowed);
}

void Attribute::ClampValue(bool a_clampFlag, bool a_overflowAllowed) {
    if (a_clampFlag) {
        // Not std::clamp: a lowered maximum may lie below the minimum.
        currentValue = currentValue < minValue ? minValue : std::min(currentValue, maxValue);
        return;
    }
    // With a range of 0 to 10, a value of -3 lowers the minimum to -3. A value of 15 raises the
    // maximum to 15, or with overflow stays 15 above a maximum of 10.
    minValue = std::min(minValue, currentValue);
    if (!a_overflowAllowed) maxValue = std::max(maxValue, currentValue);
}

void Attribute::ReadJson(JsonNode a_node) {
    if (!a_node.IsString()) return ReadFields(a_node, *this);

    constexpr std::string_view form = "expected NAME:CURRENT[:MIN[:MAX]]";
    const std::vector<std::string_view> fields = Split(a_node.AsString(), ':');
    if (fields.size() < 2 || fields.size() > 4) a_node.Fail(form);
    const std::optional<AttributeId> named = AttributeId::Parse(fields[0]);
    if (!named) a_node.Fail(fmt::format("unknown attribute \"{}\"", fields[0]));

    // A field left out takes the default, but one that is there and does not parse fails the read.
    const auto number = [&](std::size_t a_field, float a_default) {
        const std::optional<float> value = a_field < fields.size() ? ParseFloat(fields[a_field]) : a_default;
        if (!value) a_node.Fail(form);
        return *value;
    };
    // Read first because it is also the default maximum: "NAME:50:10" gives a range of 10 to 50
    // with the value at 50.
    const float current = number(1, 0);
    *this = {*named, number(2, 0), number(3, current), current};
}

} // namespace Corvel
