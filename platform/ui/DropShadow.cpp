/*
 * Draws one shape as large as the widget's rectangle, shifted by `m_offset`: by default, ten units
 * down.
 */
#include "platform/ui/DropShadow.h"

#include "platform/text/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(DropShadow)

void DropShadow::Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const {
    ShapePaint shape{{.tint = a_color, .radius = m_radius}};
    shape.softness = m_softness;
    a_list.AddShape({a_rect.min + m_offset, a_rect.max + m_offset}, shape);
}

} // namespace Platform
