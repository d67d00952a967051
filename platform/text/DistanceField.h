#pragma once

#include "platform/core/Math.h"
#include "platform/text/Bitmap.h"
#include "platform/text/Font.h"

namespace Platform {

/// A glyph as distances to its edge, from which it can be drawn sharp and outlined at any size.
struct DistanceField {
    static constexpr float TexelsPerEm = 48;
    /// The distance in ems from a texel of 0 (outside) to the edge (at one half), and from there to one of 255.
    static constexpr float Reach = 10.F / TexelsPerEm;

    /// Empty for a glyph without ink.
    static DistanceField Of(const Font& a_font, uint32_t a_glyph);

    Raster<uint8_t> texels;
    /// What the texels cover, in ems from the pen.
    Rect bounds;
};

} // namespace Platform
