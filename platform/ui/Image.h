#pragma once

#include "platform/assets/Assets.h"
#include "platform/text/DrawList.h"
#include "platform/text/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// A tinted sprite or, without one, a rounded rectangle of its colour: the shape of panels, buttons and bars.
class Image final : public Graphic {
public:
    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> a_sprite) { m_sprite = std::move(a_sprite); }

    /// From 0 to 1. It shows only when `m_fill` names a direction.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float a_amount);

    void Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const override;

private:
    Asset<Sprite> m_sprite;
    /// False stretches a sprite over the rectangle; one with borders is sliced either way.
    bool m_keepAspect = true;
    /// The sprite keeps its shape and reaches past the rectangle as far as it must to cover it.
    bool m_covers = false;
    float m_borderScale = 1;
    /// It waits for a sprite from code, and draws nothing in place of a shape until then.
    bool m_spriteOnly = false;

    EFill m_fill = EFill::NONE;
    float m_fillAmount = 1;
    float m_radius = 0;

    float m_outline = 0;
    Color m_outlineColor{0.106F, 0.129F, 0.251F, 1};
    /// The height of the darker band along the lower edge.
    float m_lip = 0;
    /// How much lighter the top is than the bottom, from 0 to 1.
    float m_sheen = 0;
    /// The width over which the edge fades, for glows and shadows.
    float m_softness = 0;

    AUTHORED_FIELDS(Image, Graphic, m_sprite, m_keepAspect, m_covers, m_borderScale, m_spriteOnly, m_fill, m_fillAmount,
                    m_radius, m_outline, m_outlineColor, m_lip, m_sheen, m_softness)
};

} // namespace Platform
