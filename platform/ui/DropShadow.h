#pragma once

#include "platform/ui/Graphic.h"

namespace Platform {

/// A rounded rectangle moved off its widget's. List it before the graphic that casts it.
class DropShadow final : public Graphic {
public:
    DropShadow() { SetColor({0, 0, 0, 0.35F}); }

    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 a_offset) { m_offset = a_offset; }

    void Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const override;

private:
    Vec2 m_offset{0, -10};
    float m_radius = 0;
    float m_softness = 0;

    AUTHORED_FIELDS(DropShadow, Graphic, m_offset, m_radius, m_softness)
};

} // namespace Platform
