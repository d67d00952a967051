#include "platform/ui/Image.h"

namespace Platform {

REGISTER_COMPONENT(Image)

namespace {

/// Mostly brighter rather than whiter, so that a dark colour does not turn grey.
Color Lit(Color a_color, float a_sheen) {
    const Vec3 bright = glm::min(Vec3(a_color.AsVec4()) * (1 + a_sheen), Vec3(1));
    return Lerp({bright.r, bright.g, bright.b}, Color{}, a_sheen * a_sheen);
}

} // namespace

void Image::SetFillAmount(float a_amount) {
    m_fillAmount = a_amount > 0 ? std::min(a_amount, 1.0F) : 0;
}

void Image::Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const {
    Paint paint{.tint = a_color, .grey = IsGrey(), .fill = m_fill, .fillAmount = m_fillAmount, .radius = m_radius};
    if (m_sprite && m_covers) {
        const Vec2 scale = a_rect.Size() / m_sprite->Size();
        const Vec2 half = m_sprite->Size() * std::max(scale.x, scale.y) / 2.0F;
        return a_list.AddImage(*m_sprite, {a_rect.Center() - half, a_rect.Center() + half}, {paint, false, 1});
    }
    if (m_sprite)
        return a_list.AddImage(*m_sprite, a_rect, {paint, m_keepAspect && !m_sprite->IsSliced(), m_borderScale});
    if (m_spriteOnly) return;

    // A shape's colour is that of its face; the outline only fades with it.
    paint.tint = Color{}.WithAlpha(a_color.a);
    ShapePaint shape{paint};
    shape.bottom = a_color.WithAlpha(1);
    shape.top = Lit(shape.bottom, m_sheen);
    shape.outline = m_outline;
    shape.outlineColor = m_outlineColor;
    shape.lip = m_lip;
    shape.softness = m_softness;
    a_list.AddShape(a_rect, shape);
}

} // namespace Platform
