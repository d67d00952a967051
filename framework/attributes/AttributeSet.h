#pragma once

#include "framework/attributes/Attribute.h"

namespace Corvel {

/// A unit's attributes. Values change only through modifiers, which listeners may first rewrite and then observe.
class AttributeSet final : public Component {
public:
    /// The changed attribute, and the modifier as applied: all-zero when the attribute was added or replaced whole.
    using OnAttributeChange = Event<const Attribute&, const AttributeModifier&>;
    OnAttributeChange e_onAttributeChange;
    using OnPreAttributeChange = Event<AttributeModifier&>;
    OnPreAttributeChange e_onPreAttributeChange;

    /// Replaces everything that the set holds.
    void AddAttributes(const std::vector<Attribute>& a_list);
    /// False for an invalid id, or one that is held already.
    bool AddAttribute(Attribute a_attrib);
    /// Adds or replaces.
    bool SetAttribute(Attribute a_attrib);
    /// Raises no event.
    bool RemoveAttribute(AttributeId a_id);

    /// The all-zero attribute when the set has no such one.
    Attribute GetAttribute(AttributeId a_id) const {
        return IsLow(a_id) ? m_attribs[a_id.value] : GetHighAttribute(a_id);
    }
    float GetAttributeValue(AttributeId a_id) const { return GetAttribute(a_id).currentValue; }
    bool HasAttribute(AttributeId a_id) const { return GetAttribute(a_id).IsValid(); }

    bool ApplyAttributeModifier(AttributeModifier a_mf);
    bool ApplyAttributeMaxValueModifier(AttributeModifier a_mf);
    /// For a pre-change listener: whether the modifier in hand is for the maximum.
    bool IsChangingMaximum() const { return m_changingMaximum; }

private:
    static constexpr unsigned LowIdCount = 32;

    static bool IsLow(AttributeId a_id) { return static_cast<unsigned>(a_id.value) < LowIdCount; }

    Attribute GetHighAttribute(AttributeId a_id) const;
    void Store(const Attribute& a_attrib);
    bool Apply(AttributeModifier a_mf, bool (Attribute::*a_change)(const AttributeModifier&));

    /// Indexed by id, so that a read is one load and a spawn allocates nothing. Ids past its end go to the list.
    std::array<Attribute, LowIdCount> m_attribs{};
    std::vector<Attribute> m_highAttribs;
    bool m_changingMaximum = false;

    AUTHORED_FIELDS(AttributeSet, Component)
};

} // namespace Corvel
