#pragma once

#include "game/flow/vocabulary/Constants.h"
#include "game/ui/widgets/UIAttribute.h"
#include "game/ui/widgets/ViewList.h"

namespace Qelvar {

/// A line for each attribute. A line keeps its attribute, so they stand in the order in which they were first shown.
class UIAttributeList final : public Component {
public:
    void Refresh(const std::vector<Attribute>& a_attributes, bool a_coloredWithSign);

private:
    UIAttribute* LineFor(AttributeId a_id);

    Asset<Template> m_attribPrefab;
    /// Empty lets every attribute through.
    std::vector<EAttributes> m_showOnly;
    ViewList<UIAttribute> m_entries;

    AUTHORED_FIELDS(UIAttributeList, Component, m_attribPrefab, m_showOnly)
};

} // namespace Qelvar
