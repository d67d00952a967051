#include "platform/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr int Oversampling = 2;
constexpr int PixelsPerEm = DistanceField::TexelsPerEm * Oversampling;
constexpr float ReachInPixels = DistanceField::Reach * PixelsPerEm;
constexpr int Margin = static_cast<int>(ReachInPixels + 0.5F);
constexpr float Far = 1e6F;

/// Lets each squared distance take over those of its column, as far as the field reaches.
Raster<float> SpreadAlongColumns(const Raster<float>& a_squared) {
    Raster<float> result = a_squared;
    const std::span<const float> from = a_squared.pixels;
    const std::span<float> to = result.pixels;
    for (int rows = 1; rows <= Margin; ++rows) {
        const auto shift = static_cast<size_t>(rows) * static_cast<size_t>(a_squared.size.x);
        const auto cost = static_cast<float>(rows * rows);
        for (size_t i = shift; i < to.size(); ++i) to[i] = std::min(to[i], from[i - shift] + cost);
        for (size_t i = shift; i < to.size(); ++i) to[i - shift] = std::min(to[i - shift], from[i] + cost);
    }
    return result;
}

Raster<float> Transposed(const Raster<float>& a_raster) {
    Raster<float> result({a_raster.size.y, a_raster.size.x});
    for (int y = 0; y < a_raster.size.y; ++y) {
        for (int x = 0; x < a_raster.size.x; ++x) result.At(y, x) = a_raster.At(x, y);
    }
    return result;
}

/// For each pixel, the squared distance to the nearest ink, or with `a_inverted` to the nearest paper. A partly
/// covered pixel tells how far from its centre the edge runs.
Raster<float> SquaredDistances(const Raster<float>& a_coverage, bool a_inverted) {
    Raster<float> seeds = a_coverage;
    for (float& pixel : seeds.pixels) {
        const float coverage = a_inverted ? 1 - pixel : pixel;
        const float gap = std::max(0.5F - coverage, 0.F);
        pixel = coverage > 0 ? gap * gap : Far;
    }
    return Transposed(SpreadAlongColumns(Transposed(SpreadAlongColumns(seeds))));
}

Raster<float> WithMargin(const Raster<uint8_t>& a_coverage) {
    Raster<float> result((a_coverage.size + 2 * Margin + Oversampling - 1) / Oversampling * Oversampling);
    for (int y = 0; y < a_coverage.size.y; ++y) {
        for (int x = 0; x < a_coverage.size.x; ++x) {
            result.At(x + Margin, y + Margin) = static_cast<float>(a_coverage.At(x, y)) / 255;
        }
    }
    return result;
}

} // namespace

DistanceField DistanceField::Of(const Font& a_font, uint32_t a_glyph) {
    const GlyphCoverage glyph = a_font.Rasterise(a_glyph, PixelsPerEm);
    if (glyph.coverage.IsEmpty()) return {};

    const Raster<float> coverage = WithMargin(glyph.coverage);
    const Raster<float> toInk = SquaredDistances(coverage, false);
    const Raster<float> toPaper = SquaredDistances(coverage, true);

    Raster<float> depth(coverage.size / Oversampling);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const float inside = std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y));
            depth.At(x / Oversampling, y / Oversampling) += inside / (Oversampling * Oversampling);
        }
    }

    const Vec2 corner(glyph.offset - Margin);
    DistanceField field{Raster<uint8_t>(depth.size),
                        {corner / float{PixelsPerEm}, (corner + Vec2(coverage.size)) / float{PixelsPerEm}}};
    std::ranges::transform(depth.pixels, field.texels.pixels.begin(), [](float a_depth) {
        return static_cast<uint8_t>(std::lround(std::clamp(0.5F + a_depth / ReachInPixels / 2, 0.F, 1.F) * 255));
    });
    return field;
}

} // namespace Platform
