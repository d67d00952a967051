#include "platform/text/Font.h"

#include <array>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Platform {
namespace {

/// Follows an outline and collects it as straight edges.
struct Tracer {
    static constexpr int StepsPerCurve = 8;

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

    template <size_t Count>
    void Curve(const std::array<Vec2, Count>& a_controls) {
        for (int step = 1; step < StepsPerCurve; ++step) {
            std::array<Vec2, Count> points = a_controls;
            for (size_t left = Count - 1; left > 0; --left)
                for (size_t i = 0; i < left; ++i)
                    points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(step) / StepsPerCurve);
            LineTo(points.front());
        }
        LineTo(a_controls.back());
    }

    void LineTo(Vec2 a_point) {
        if (a_point != pen) edges.push_back({pen, a_point});
        pen = a_point;
    }

    Vec2 InEms(const FT_Vector* a_point) const { return Vec2(a_point->x, a_point->y) / unitsPerEm; }

    float unitsPerEm;
    Vec2 pen{0};
    std::vector<GlyphEdge> edges;
};

} // namespace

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

std::vector<GlyphEdge> Font::Outline(uint32_t a_glyph) const {
    if (FT_Load_Glyph(m_face.get(), a_glyph, FT_LOAD_NO_SCALE) != 0) return {};
    Tracer tracer{UnitsPerEm()};
    const FT_Outline_Funcs steps{Tracer::MoveTo, Tracer::Straight, Tracer::Quadratic, Tracer::Cubic};
    FT_Outline_Decompose(&m_face->glyph->outline, &steps, &tracer);
    return std::move(tracer.edges);
}

} // namespace Platform
