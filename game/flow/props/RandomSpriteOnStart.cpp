/*
 * Picks one sprite at random when the object starts and hands it to the renderer.
 */
#include "game/Game.h"
#include "platform/core/Random.h"
#include "platform/render/WorldSprite.h"
#include "platform/text/Sprite.h"

namespace Qelvar {

/// Gives a sprite in the world one of several pictures.
class RandomSpriteOnStart final : public Component {
    void OnStart() override {
        // An empty list has no valid index to pick, so the renderer keeps the sprite it has.
        if (!m_renderer || m_spriteVariants.empty()) return;
        m_renderer->SetSprite(m_spriteVariants[Random::Cosmetic().Range(0, static_cast<int>(m_spriteVariants.size()))]);
    }

    std::vector<Asset<Sprite>> m_spriteVariants;
    Ref<WorldSprite> m_renderer;

    AUTHORED_FIELDS(RandomSpriteOnStart, Component, m_spriteVariants, m_renderer)
};

REGISTER_COMPONENT(RandomSpriteOnStart)

} // namespace Qelvar
