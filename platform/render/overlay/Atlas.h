#pragma once

#include "platform/core/Math.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/overlay/ShelfPacker.h"
#include "platform/text/Bitmap.h"

#include <deque>

namespace Platform {

/// A part of a texture; `texture` is null for a picture that has no pixels.
struct TextureRegion {
    const GlTexture* texture = nullptr;
    Rect uv{Vec2(0), Vec2(1)};
};

/// Many small pictures on a few textures, which are made as they are needed.
template <class Pixel>
class Atlas {
public:
    static constexpr int PageSide = 2048;

    /// The picture is framed by a copy of its own edge, so that filtering never reaches a neighbour.
    TextureRegion Add(const Raster<Pixel>& a_picture);

    size_t PageCount() const { return m_pages.size(); }
    /// Ends every region handed out so far.
    void Clear() { m_pages.clear(); }

private:
    struct Page {
        GlTexture texture;
        ShelfPacker packer{PageSide};
    };

    std::deque<Page> m_pages;
};

} // namespace Platform
