#pragma once

#include "platform/render/Roster.h"
#include "platform/scene/Component.h"

namespace Platform {

class Sprite;

/// Which way a `WorldSprite` looks: up from its object's XY plane, or at the camera.
enum class ESpriteFacing { GROUND, CAMERA };
ENUM_NAMES(ESpriteFacing, GROUND, CAMERA)

/// An unlit picture in the world, centred on its object. Without a sprite it is a plain disc or ring.
class WorldSprite final : public Component, public Roster<WorldSprite> {
public:
    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> a_sprite) { m_sprite = std::move(a_sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    /// The share that shows, clockwise from the top.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float a_amount) { m_fillAmount = a_amount; }

    Vec2 Size() const { return m_size; }
    ESpriteFacing Facing() const { return m_facing; }
    /// A higher one covers a lower one.
    int Order() const { return m_order; }
    /// Of the plain shape, in the units of its size: 0 for a whole disc.
    float RingWidth() const { return m_ringWidth; }
    /// Of the plain shape: the width over which its edge fades.
    float Softness() const { return m_softness; }

private:
    void OnEnable() override { Enlist(); }
    void OnDisable() override { Delist(); }

    Asset<Sprite> m_sprite;
    Color m_color;
    Vec2 m_size{1};
    ESpriteFacing m_facing = ESpriteFacing::GROUND;
    float m_fillAmount = 1;
    int m_order = 0;
    float m_ringWidth = 0;
    float m_softness = 0;

    AUTHORED_FIELDS(WorldSprite, Component, m_sprite, m_color, m_size, m_facing, m_fillAmount, m_order, m_ringWidth,
                    m_softness)
};

} // namespace Platform
