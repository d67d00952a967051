#include "platform/text/Font.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <hb.h>

namespace Platform {

std::unique_ptr<Font> Font::Open(FT_Library a_library, const std::string& a_file, int a_index) {
    FT_Face face = nullptr;
    if (FT_New_Face(a_library, a_file.c_str(), a_index, &face) != 0) return nullptr;

    hb_blob_t* file = hb_blob_create_from_file(a_file.c_str());
    hb_face_t* tables = hb_face_create(file, static_cast<unsigned>(a_index));
    auto font = std::make_unique<Font>(face, hb_font_create(tables));
    hb_face_destroy(tables);
    hb_blob_destroy(file);
    return font;
}

Font::Font(FT_Face a_face, hb_font_t* a_shaper) : m_face(a_face), m_shaper(a_shaper) {}

void Font::Closer::operator()(FT_Face a_face) const {
    FT_Done_Face(a_face);
}

void Font::Closer::operator()(hb_font_t* a_font) const {
    hb_font_destroy(a_font);
}

bool Font::Has(char32_t a_character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Shaper(), a_character, &glyph) != 0;
}

float Font::UnitsPerEm() const {
    return static_cast<float>(hb_face_get_upem(hb_font_get_face(Shaper())));
}

GlyphCoverage Font::Rasterise(uint32_t a_glyph, int a_pixelsPerEm) const {
    FT_Face face = m_face.get();
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(a_pixelsPerEm)) != 0) return {};
    if (FT_Load_Glyph(face, a_glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    const glm::ivec2 size(source.width, source.rows);
    if (size.x == 0 || size.y == 0 || source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

    GlyphCoverage result{Raster<uint8_t>(size), {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(source.buffer + ptrdiff_t{row} * source.pitch, size.x, &result.coverage.At(0, size.y - 1 - row));
    }
    return result;
}

} // namespace Platform
