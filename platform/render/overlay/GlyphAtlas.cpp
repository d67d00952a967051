/*
 * Makes a glyph's distance field on first request and keeps its region and bounds by font serial
 * and glyph.
 */
#include "platform/render/overlay/GlyphAtlas.h"

#include "platform/text/DistanceField.h"

namespace Platform {
namespace {

constexpr size_t MostPages = 2;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Font& a_font, uint32_t a_glyph) {
    const auto [entry, isNew] = m_glyphs[a_font.Serial()].try_emplace(a_glyph);
    if (isNew) {
        const DistanceField field = DistanceField::Of(a_font, a_glyph);
        entry->second = {m_atlas.Add(field.texels), field.bounds};
    }
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (m_atlas.PageCount() <= MostPages) return;
    // Kept regions point into the pages, so both are dropped together.
    m_atlas.Clear();
    m_glyphs.clear();
}

} // namespace Platform
