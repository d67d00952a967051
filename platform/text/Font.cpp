/*
 * Opens one font for two libraries: FreeType supplies the outlines, HarfBuzz the character lookup
 * and the shaping. Both read the bytes that the Font owns, without a copy. Font::Open checks the
 * table directory before either library sees the bytes. Font::Outline lets FreeType walk a glyph
 * and call Tracer's static functions, which collect straight edges in ems.
 */
#include "platform/text/Font.h"

#include <array>
#include <atomic>
#include <string_view>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Platform {
namespace {

/// Follows an outline and collects it as straight edges.
struct Tracer {
    static constexpr int StepsPerCurve = 8;

    // Begins a loop without drawing an edge. FreeType itself draws each loop back to its start. As
    // in the other callbacks, a result other than 0 would stop the walk.
    static int MoveTo(const FT_Vector* a_to, void* a_tracer) {
        auto& tracer = *static_cast<Tracer*>(a_tracer);
        tracer.pen = tracer.InEms(a_to);
        return 0;
    }

    static int Straight(const FT_Vector* a_to, void* a_tracer) {
        auto& tracer = *static_cast<Tracer*>(a_tracer);
        tracer.LineTo(tracer.InEms(a_to));
        return 0;
    }

    static int Quadratic(const FT_Vector* a_control, const FT_Vector* a_to, void* a_tracer) {
        auto& tracer = *static_cast<Tracer*>(a_tracer);
        tracer.Curve(std::array{tracer.pen, tracer.InEms(a_control), tracer.InEms(a_to)});
        return 0;
    }

    static int Cubic(const FT_Vector* a_first, const FT_Vector* a_second, const FT_Vector* a_to, void* a_tracer) {
        auto& tracer = *static_cast<Tracer*>(a_tracer);
        tracer.Curve(std::array{tracer.pen, tracer.InEms(a_first), tracer.InEms(a_second), tracer.InEms(a_to)});
        return 0;
    }

    // Mixes neighbouring points until one is left, which lies on the curve. For heights 0, 1, 0 at
    // step 4 of 8, the first round gives 0.5 and 0.5, the second 0.5. The same code serves three
    // and four control points.
    template <size_t Count>
    void Curve(const std::array<Vec2, Count>& a_controls) {
        for (int step = 1; step < StepsPerCurve; ++step) {
            std::array<Vec2, Count> points = a_controls;
            for (size_t left = Count - 1; left > 0; --left)
                for (size_t i = 0; i < left; ++i)
                    points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(step) / StepsPerCurve);
            LineTo(points.front());
        }
        // The end is taken as given, not calculated, so that rounding cannot leave a gap in the
        // loop.
        LineTo(a_controls.back());
    }

    void LineTo(Vec2 a_point) {
        // Drops edges without length, such as the closing line of a loop that has already returned
        // to its start.
        if (a_point != pen) edges.push_back({pen, a_point});
        pen = a_point;
    }

    Vec2 InEms(const FT_Vector* a_point) const { return Vec2(a_point->x, a_point->y) / unitsPerEm; }

    float unitsPerEm;
    Vec2 pen{0};
    std::vector<GlyphEdge> edges;
};

/// Whether every table that the file's directory lists lies within it. Past its end FreeType and HarfBuzz would read
/// empty tables, and draw blanks without a word.
bool HasAllItsTables(std::string_view a_bytes) {
    // Reads a big-endian number: the bytes 1 and 2 give 258. The caller must have checked that
    // they exist.
    const auto number = [&](size_t a_at, size_t a_size) {
        uint32_t value = 0;
        for (size_t i = 0; i < a_size; ++i) value = value << 8U | static_cast<uint8_t>(a_bytes[a_at + i]);
        return value;
    };
    constexpr size_t HeaderSize = 12;
    constexpr size_t RecordSize = 16;
    if (a_bytes.size() < HeaderSize) return false;
    const size_t tableCount = number(4, 2);
    if (a_bytes.size() < HeaderSize + tableCount * RecordSize) return false;
    for (size_t table = 0; table < tableCount; ++table) {
        const size_t record = HeaderSize + table * RecordSize;
        // The record holds the table's offset at 8 and its length at 12. The sum is made in 64
        // bits, as in 32 it could wrap round and pass.
        if (uint64_t{number(record + 8, 4)} + number(record + 12, 4) > a_bytes.size()) return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Font> Font::Open(FT_Library a_library, std::string a_bytes) {
    if (!HasAllItsTables(a_bytes)) return nullptr;
    // The bytes move to their final place first, because both libraries keep pointers into them.
    std::unique_ptr<Font> font(new Font(std::move(a_bytes)));
    const auto* bytes = reinterpret_cast<const FT_Byte*>(font->m_bytes.data());
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(a_library, bytes, static_cast<FT_Long>(font->m_bytes.size()), 0, &face) != 0) return nullptr;
    font->m_face.reset(face);
    // A font of bitmaps alone has no outlines to trace.
    if (!FT_IS_SCALABLE(face)) return nullptr;

    hb_blob_t* file = hb_blob_create(font->m_bytes.data(), static_cast<unsigned>(font->m_bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(file, 0);
    font->m_shaper.reset(hb_font_create(tables));
    // These give up only the local references; the shaper holds the face, and the face holds the
    // blob.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
    return font;
}

Font::Font(std::string a_bytes) : m_bytes(std::move(a_bytes)) {
    // Atomic, so that fonts opened on two threads get different numbers. The first is 1.
    static std::atomic<uint64_t> s_opened = 0;
    m_serial = ++s_opened;
}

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
    // No scale is set on the shaper, so HarfBuzz gives its positions in the font's own units.
    return static_cast<float>(hb_face_get_upem(hb_font_get_face(Shaper())));
}

std::vector<GlyphEdge> Font::Outline(uint32_t a_glyph) const {
    // Unscaled loading gives whole font units, so 500 in an em of 1000 becomes 0.5 in Tracer. The
    // glyph goes into a slot that the face reuses, so calls on one Font must not overlap.
    if (FT_Load_Glyph(m_face.get(), a_glyph, FT_LOAD_NO_SCALE) != 0) return {};
    Tracer tracer{UnitsPerEm()};
    const FT_Outline_Funcs steps{Tracer::MoveTo, Tracer::Straight, Tracer::Quadratic, Tracer::Cubic};
    FT_Outline_Decompose(&m_face->glyph->outline, &steps, &tracer);
    return std::move(tracer.edges);
}

} // namespace Platform
