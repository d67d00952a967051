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

/// The face of a font file, read whole into memory.
class Font {
public:
    /// Nothing when the bytes are not a scalable font.
    static std::unique_ptr<Font> Open(FT_LibraryRec_* a_library, std::string a_bytes);

    /// Tells this face from any other that the program opens, even one that later has the same address.
    uint64_t Serial() const { return m_serial; }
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

    explicit Font(std::string a_bytes);

    /// What the faces read from, so it is destroyed last.
    std::string m_bytes;
    uint64_t m_serial;
    std::unique_ptr<FT_FaceRec_, Closer> m_face;
    std::unique_ptr<hb_font_t, Closer> m_shaper;
};

} // namespace Platform
