/*
 * Holds attributes in two stores, a fixed array for low ids and a list for the rest, and sends
 * each change through one path. Both modifier calls go to Apply, which works on a copy, lets
 * listeners rewrite the modifier, and stores the copy only if the change succeeds. Additions skip
 * the pre-change event but still raise the change event.
 */
#include "framework/attributes/AttributeSet.h"

namespace Corvel {

REGISTER_COMPONENT(AttributeSet)

void AttributeSet::AddAttributes(const std::vector<Attribute>& a_list) {
    // An empty list is refused before anything is cleared, so the set keeps what it held.
    if (a_list.empty()) {
        Log::Error("Bad attributes list parameter!");
        return;
    }

    m_attribs = {};
    m_highAttribs.clear();
    for (const Attribute& attribute : a_list) {
        if (!AddAttribute(attribute)) Log::Error("Unable to add attribute {0} -> skip...", attribute.id.value);
    }
}

bool AttributeSet::AddAttribute(Attribute a_attrib) {
    if (HasAttribute(a_attrib.id)) {
        Log::Error("Already has attribute: {0}", a_attrib.id.value);
        return false;
    }
    return SetAttribute(a_attrib);
}

bool AttributeSet::SetAttribute(Attribute a_attrib) {
    if (!a_attrib.IsValid()) return false;
    Store(a_attrib);
    e_onAttributeChange.Raise(a_attrib, AttributeModifier{});
    return true;
}

bool AttributeSet::RemoveAttribute(AttributeId a_id) {
    if (!HasAttribute(a_id)) return false;
    if (IsLow(a_id)) {
        m_attribs[a_id.value] = {};
    } else {
        std::erase_if(m_highAttribs, [a_id](const Attribute& a_held) { return a_held.id == a_id; });
    }
    return true;
}

bool AttributeSet::ApplyAttributeModifier(AttributeModifier a_mf) {
    return Apply(a_mf, &Attribute::ApplyAttributeMF);
}

bool AttributeSet::ApplyAttributeMaxValueModifier(AttributeModifier a_mf) {
    return Apply(a_mf, &Attribute::ApplyAttributeMaxValueMF);
}

bool AttributeSet::Apply(AttributeModifier a_mf, bool (Attribute::*a_change)(const AttributeModifier&)) {
    if (!AttributeModifiersStatics::IsValid(a_mf)) return false;

    Attribute attribute = GetAttribute(a_mf.attribute);
    if (!attribute.IsValid()) {
        Log::Error("There is not atribute in set: {0}", a_mf.attribute.value);
        return false;
    }

    // A listener may apply another modifier from inside this event. Putting the outer value back
    // afterwards keeps the flag right for the listeners that the outer call has still to reach.
    const bool outer = std::exchange(m_changingMaximum, a_change == &Attribute::ApplyAttributeMaxValueMF);
    e_onPreAttributeChange.Raise(a_mf);
    m_changingMaximum = outer;
    if (!(attribute.*a_change)(a_mf)) return false;

    Store(attribute);
    e_onAttributeChange.Raise(attribute, a_mf);
    return true;
}

// Negative ids end up here too, since the unsigned cast in IsLow makes them huge.
Attribute AttributeSet::GetHighAttribute(AttributeId a_id) const {
    const auto held = std::ranges::find(m_highAttribs, a_id, &Attribute::id);
    return held == m_highAttribs.end() ? Attribute{} : *held;
}

void AttributeSet::Store(const Attribute& a_attrib) {
    // Removing first keeps the list to one entry per id.
    RemoveAttribute(a_attrib.id);
    if (IsLow(a_attrib.id)) {
        m_attribs[a_attrib.id.value] = a_attrib;
    } else {
        m_highAttribs.push_back(a_attrib);
    }
}

} // namespace Corvel
