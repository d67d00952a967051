#pragma once

#include "platform/render/overlay/Atlas.h"
#include "platform/text/Sprite.h"

#include <functional>
#include <map>

namespace Platform {

/// The pixels of every sprite that has been drawn. A sprite is rasterised for each power of two that it is shown at,
/// which is sharper than mipmaps and spends nothing on sizes that are never seen.
class SpriteAtlas {
public:
    /// Draws the portrait of a model at a size in pixels; empty when it cannot.
    using Portraitist = std::function<Bitmap(const ModelPicture&, glm::ivec2)>;

    explicit SpriteAtlas(Portraitist a_portraitist) : m_portraitist(std::move(a_portraitist)) {}

    /// `a_scale` is the pixels on screen for each of the sprite's own units.
    const TextureRegion& Get(const Sprite& a_sprite, float a_scale);

    /// Starts afresh when too much has piled up. Call it between frames.
    void Trim();

private:
    Portraitist m_portraitist;
    Atlas<glm::u8vec4> m_atlas;
    std::map<std::pair<size_t, int>, TextureRegion> m_regions;
};

} // namespace Platform
