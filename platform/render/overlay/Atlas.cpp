/*
 * Packs pictures into square texture pages, opening a new page when the newest has no room.
 * Regions point at a page's texture, so the pages sit in a deque, whose elements stay put while it
 * grows at the end.
 */
#include "platform/render/overlay/Atlas.h"

namespace Platform {
namespace {

template <class Pixel>
Raster<Pixel> Framed(const Raster<Pixel>& a_picture) {
    Raster<Pixel> framed(a_picture.size + 2);
    for (int y = 0; y < framed.size.y; ++y) {
        for (int x = 0; x < framed.size.x; ++x) {
            // For a picture 3 wide, the columns 0 to 4 read from 0, 0, 1, 2, 2.
            const glm::ivec2 source = glm::clamp(glm::ivec2(x, y) - 1, glm::ivec2(0), a_picture.size - 1);
            framed.At(x, y) = a_picture.At(source.x, source.y);
        }
    }
    return framed;
}

} // namespace

template <class Pixel>
TextureRegion Atlas<Pixel>::Add(const Raster<Pixel>& a_picture) {
    // A framed picture larger than a page would fit on no new page either, and the loop below
    // would never end.
    if (a_picture.IsEmpty() || std::max(a_picture.size.x, a_picture.size.y) + 2 > PageSide) return {};
    const Raster<Pixel> framed = Framed(a_picture);

    // Only the newest page is filled: what is first drawn together then stays together, and draws in one call.
    std::optional<glm::ivec2> corner = m_pages.empty() ? std::nullopt : m_pages.back().packer.Take(framed.size);
    while (!corner) {
        constexpr auto format = sizeof(Pixel) == 1 ? GlTexture::EFormat::R8 : GlTexture::EFormat::RGBA8;
        m_pages.push_back({GlTexture(glm::ivec2(PageSide), format)});
        corner = m_pages.back().packer.Take(framed.size);
    }

    GlTexture& texture = m_pages.back().texture;
    texture.Write(*corner, framed.size, framed.pixels.data());
    return {&texture, {Vec2(*corner + 1) / float{PageSide}, Vec2(*corner + 1 + a_picture.size) / float{PageSide}}};
}

template class Atlas<uint8_t>;
template class Atlas<glm::u8vec4>;

} // namespace Platform
