#include "platform/render/overlay/SpriteAtlas.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr size_t MostPages = 4;
constexpr int SmallestDrawing = 16;
/// Portraits are dear, so one that grows out of nothing is not made again at every small size.
constexpr int SmallestPortrait = 64;
constexpr int LargestPortrait = 1024;
/// All that a page holds inside its padding, so that a drawing that fills the screen stays sharp.
constexpr int LargestDrawing = Atlas<glm::u8vec4>::PageSide - 2;
/// Sizes double up to here; beyond it a doubling would waste millions of pixels.
constexpr int LargestStep = 256;
/// A slight enlargement cannot be seen, and spares a larger raster.
constexpr float AllowedEnlargement = 1.1F;

} // namespace

const TextureRegion& SpriteAtlas::Get(const Sprite& a_sprite, float a_scale) {
    const std::optional<ModelPicture>& picture = a_sprite.Picture();
    const float shown = std::max(a_sprite.Size().x, a_sprite.Size().y) * a_scale;
    int side = picture ? SmallestPortrait : SmallestDrawing;
    const int largest = picture ? LargestPortrait : LargestDrawing;
    while (side < largest && static_cast<float>(side) * AllowedEnlargement < shown)
        side = std::min(side + std::min(side, LargestStep), largest);

    const auto [entry, isNew] = m_regions.try_emplace({a_sprite.Fingerprint(), side});
    if (isNew)
        entry->second =
            m_atlas.Add(picture ? m_portraitist(*picture, a_sprite.PixelSize(side)) : a_sprite.Rasterise(side));
    return entry->second;
}

void SpriteAtlas::Trim() {
    if (m_atlas.PageCount() <= MostPages) return;
    m_atlas.Clear();
    m_regions.clear();
}

} // namespace Platform
