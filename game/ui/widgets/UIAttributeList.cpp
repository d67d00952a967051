/*
 * Hides its lines, then brings back one per attribute that passes the filter, matching old lines
 * by attribute id.
 */
#include "game/ui/widgets/UIAttributeList.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAttributeList)

void UIAttributeList::Refresh(const std::vector<Attribute>& a_attributes, bool a_coloredWithSign) {
    m_entries.HideAll();
    for (const Attribute& attribute : a_attributes) {
        if (!m_showOnly.empty() && std::ranges::count(m_showOnly, attribute.id.As<EAttributes>()) == 0) continue;
        if (UIAttribute* line = LineFor(attribute.id)) line->Refresh(attribute, a_coloredWithSign);
    }
}

UIAttribute* UIAttributeList::LineFor(AttributeId a_id) {
    for (UIAttribute* line : m_entries.All())
        if (line->AttributeId() == a_id) return line;
    // A new line has no attribute of its own until Refresh stores one, so the caller must refresh
    // it before the next lookup. If an id occurs twice in the input, the second finds the first's
    // line and overwrites it.
    return m_entries.Append(m_attribPrefab, GetObject());
}

} // namespace Qelvar
