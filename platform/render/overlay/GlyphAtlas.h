#pragma once

#include "platform/render/overlay/Atlas.h"

#include <cstdint>
#include <unordered_map>

namespace Platform {

class Font;

/// The distance field of every glyph that has been drawn.
class GlyphAtlas {
public:
    struct Glyph {
        TextureRegion region;
        /// In ems from the pen.
        Rect bounds;
    };

    const Glyph& Get(const Font& a_font, uint32_t a_glyph);

    /// Starts afresh when too much has piled up. Call it between frames.
    void Trim();

private:
    Atlas<uint8_t> m_atlas;
    std::unordered_map<uint64_t, std::unordered_map<uint32_t, Glyph>> m_glyphs;
};

} // namespace Platform
