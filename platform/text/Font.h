#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Platform {

/// A straight piece of a glyph's outline.
struct GlyphEdge {
    Vec2 from;
    Vec2 to;
};

/// One face of an installed font file.
class Font {
public:
    /// Nothing when the file cannot be read.
    static std::unique_ptr<Font> Open(FT_LibraryRec_* a_library, const std::string& a_file, int a_index);

    Font(FT_FaceRec_* a_face, hb_font_t* a_shaper);

    bool Has(char32_t a_character) const;
    hb_font_t* Shaper() const { return m_shaper.get(); }
    /// The em, in the units of the shaper's positions.
    float UnitsPerEm() const;
    /// Closed loops in ems from the pen, with the curves flattened. Empty for a glyph without ink.
    std::vector<GlyphEdge> Outline(uint32_t a_glyph) const;

private:
    struct Closer {
        void operator()(FT_FaceRec_* a_face) const;
        void operator()(hb_font_t* a_font) const;
    };

    std::unique_ptr<FT_FaceRec_, Closer> m_face;
    std::unique_ptr<hb_font_t, Closer> m_shaper;
};

} // namespace Platform
