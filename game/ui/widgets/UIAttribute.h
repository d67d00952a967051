#pragma once

#include "framework/attributes/Attribute.h"
#include "game/Game.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// One line with an attribute's icon and value.
class UIAttribute final : public Component {
public:
    /// The flag shows the value as a gain or a loss.
    void Refresh(const Attribute& a_attrib, bool a_coloredWithSign);
    Corvel::AttributeId AttributeId() const { return m_attrib.id; }

private:
    /// Plain, gain, no gain.
    std::vector<Color> m_deltaColors;
    Ref<Label> m_text;
    Attribute m_attrib;

    AUTHORED_FIELDS(UIAttribute, Component, m_deltaColors, m_text)
};

} // namespace Qelvar
