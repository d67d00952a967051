#pragma once

#include "framework/attributes/AttributeModifier.h"

namespace Corvel {

/// A numeric stat with its range. The all-zero attribute stands for none.
/// Content may write one as "NAME:CURRENT", whose range is 0 to CURRENT, or as "NAME:CURRENT:MIN:MAX".
struct Attribute {
    AttributeId id;
    float minValue = 0;
    float maxValue = 0;
    float currentValue = 0;

    bool IsValid() const { return id.value > 0; }

    /// Both log an error and give false for an invalid modifier, or one for another attribute.
    bool ApplyAttributeMF(const AttributeModifier& a_mf);
    bool ApplyAttributeMaxValueMF(const AttributeModifier& a_mf);

    void AddValue(float a_value, bool a_clampFlag, bool a_overflowAllowed);
    /// Refuses 0, which could never be undone.
    void MultiplyValue(float a_value, bool a_clampFlag, bool a_overflowAllowed, bool a_roundToInt);
    void SetValue(float a_value, bool bClamp, bool a_overflowAllowed);
    /// Clamps the value to the range, or else widens the range to the value; upwards only without overflow.
    void ClampValue(bool a_clampFlag, bool a_overflowAllowed);

    bool operator==(const Attribute&) const = default;

    void ReadJson(JsonNode a_node);

    RECORD_FIELDS(Attribute, id, minValue, maxValue, currentValue)
};

} // namespace Corvel
