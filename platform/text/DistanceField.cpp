/*
 * Turns a glyph's outline into a raster of signed distances, one byte a texel. DistanceField::Of
 * moves the edges from ems to texels, SquaredDistances finds how far each texel is from the
 * nearest edge, and Windings finds on which side it lies. The last loop joins the two, so both
 * rasters must share one size and one grid.
 */
#include "platform/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <span>

// Lengths in here are texels, and a texel's centre lies on whole coordinates.

namespace Platform {
namespace {

constexpr float ReachInTexels = DistanceField::Reach * DistanceField::TexelsPerEm;

// Needs at least one edge. Only the first `from` is looked at, since in closed loops every other
// one is the `to` of some edge.
Rect BoundsOf(std::span<const GlyphEdge> a_edges) {
    Rect bounds{a_edges.front().from, a_edges.front().from};
    for (const GlyphEdge& edge : a_edges) bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    return bounds;
}

Raster<float> SquaredDistances(std::span<const GlyphEdge> a_edges, glm::ivec2 a_size) {
    // Starting at the full reach limits the result, so texels that no edge comes near end up at
    // exactly 0 or 255.
    Raster<float> squared(a_size, ReachInTexels * ReachInTexels);
    for (const GlyphEdge& edge : a_edges) {
        const Rect near = BoundsOf({&edge, 1}).Grown(ReachInTexels).Intersection({Vec2(0), Vec2(a_size - 1)});
        const glm::ivec2 first = glm::ceil(near.min);
        const glm::ivec2 last = near.max;
        const Vec2 along = edge.to - edge.from;
        // A dot product with this gives the share of the edge passed, 0 at `from` and 1 at `to`.
        // The lower limit keeps the division defined for a tiny edge.
        const Vec2 toShare = along / std::max(SqrLength(along), 1e-9F);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x, y) - edge.from;
                const Vec2 gap = offset - along * std::clamp(glm::dot(offset, toShare), 0.F, 1.F);
                squared.At(x, y) = std::min(squared.At(x, y), SqrLength(gap));
            }
        }
    }
    return squared;
}

/// How often the outline winds round each texel; ink is wherever that is not zero.
Raster<int> Windings(std::span<const GlyphEdge> a_edges, glm::ivec2 a_size) {
    Raster<int> windings(a_size);
    for (const auto& [from, to] : a_edges) {
        const float top = std::max(from.y, to.y);
        // The top row is left out, so a corner on a whole row counts once: edges from 0 to 3 and
        // from 3 to 5 take rows 0 to 2 and 3 to 4. A level edge takes no row, which also avoids
        // dividing by zero below.
        for (auto y = static_cast<int>(std::ceil(std::min(from.y, to.y))); static_cast<float>(y) < top; ++y) {
            const float crossing = glm::mix(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
            for (auto x = static_cast<int>(std::ceil(crossing)); x < a_size.x; ++x)
                windings.At(x, y) += to.y > from.y ? 1 : -1;
        }
    }
    return windings;
}

// Reads all eight neighbours without a range check. The empty margin of Reach around the glyph
// keeps inked texels off the raster's border.
bool IsAmidInk(const Raster<int>& a_windings, int a_x, int a_y) {
    for (int y = a_y - 1; y <= a_y + 1; ++y)
        for (int x = a_x - 1; x <= a_x + 1; ++x)
            if (a_windings.At(x, y) == 0) return false;
    return true;
}

} // namespace

DistanceField DistanceField::Of(const Font& a_font, uint32_t a_glyph) {
    std::vector<GlyphEdge> edges = a_font.Outline(a_glyph);
    if (edges.empty()) return {};

    const Rect covered = BoundsOf(edges).Grown(Reach);
    const glm::ivec2 size = glm::ceil(covered.Size() * TexelsPerEm);
    // The half moves texel centres onto whole coordinates: a point half a texel inside the corner
    // becomes 0.
    const auto inTexels = [&](Vec2 a_point) { return (a_point - covered.min) * TexelsPerEm - 0.5F; };
    for (GlyphEdge& edge : edges) edge = {inTexels(edge.from), inTexels(edge.to)};

    const Raster<float> squared = SquaredDistances(edges, size);
    const Raster<int> windings = Windings(edges, size);
    // The size was rounded up, so the bounds are worked out again from it to keep 48 texels to the
    // em.
    DistanceField field{Raster<uint8_t>(size), {covered.min, covered.min + Vec2(size) / TexelsPerEm}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float depth = std::sqrt(squared.At(x, y));
            // Where two loops overlap, an edge runs through the ink and must not show as a seam.
            if (windings.At(x, y) == 0)
                depth = -depth;
            else if (depth < 1 && IsAmidInk(windings, x, y))
                depth = 1;
            // Depth -10 gives 0, the edge gives 128 and depth 10 gives 255.
            field.texels.At(x, y) = static_cast<uint8_t>(std::lround((1 + depth / ReachInTexels) * 127.5F));
        }
    }
    return field;
}

} // namespace Platform
