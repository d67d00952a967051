/*
 * Walks a draw list in order and turns each item into one or more quads, grouped into batches that
 * one draw call can serve. An item begins as a quad over its whole rectangle. The overload for its
 * content then adds paint, cuts it into slices or glyphs, and fetches texture regions from the
 * atlases at the size seen on screen. Everything ends in `Push`, which extends the last batch or
 * opens a new one and never reorders, so later items stay on top. The target size and the current
 * item's depth test are shared state that `Build` sets before an item is added.
 */
#include "platform/render/overlay/QuadBatcher.h"

#include "platform/text/DistanceField.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

/// How far a glyph's own quad reaches beyond its ink, in ems: enough for a smooth edge at the smallest sizes.
constexpr float GlyphFringe = 0.08F;
/// A shape that covers more of the target than this is worth a draw call of its own.
constexpr float BackdropShare = 0.1F;

glm::u8vec4 Bytes(Color a_color) {
    return glm::clamp(a_color.AsVec4(), 0.F, 1.F) * 255.F + 0.5F;
}

// The rectangle's position goes into `center`, so that `area` lies around zero. `frame` keeps the
// half size of the whole item even when `area` is later widened or cut into slices, so edges and
// round corners stay where they belong.
Quad WholeItem(const DrawList::Item& a_item) {
    const Vec2 size = a_item.rect.Size();
    return {.center = a_item.transform * Vec4(a_item.rect.Center(), 0, 1),
            .axisX = a_item.transform[0],
            .axisY = a_item.transform[1],
            .area = Rect::Around(Vec2(0), size),
            .clip = a_item.clip,
            .frame = Vec4(size / 2.F, 0, 1)};
}

// Needs the half sizes that `WholeItem` puts in `frame`. They limit the radius: an item of 100 by
// 40 with a radius of 30 gets 20. A full amount counts as no fill, which lets `Push` use a shader
// for a single kind.
void ApplyPaint(const Paint& a_paint, Quad::EKind a_kind, Quad& o_quad) {
    o_quad.kind = a_kind;
    o_quad.frame.z = std::min({std::max(a_paint.radius, 0.F), o_quad.frame.x, o_quad.frame.y});
    o_quad.frame.w = a_paint.fillAmount;
    o_quad.tint = Bytes(a_paint.tint);
    o_quad.fill = static_cast<uint8_t>(a_paint.fillAmount < 1 ? a_paint.fill : EFill::NONE);
    o_quad.grey = a_paint.grey;
    o_quad.additive = a_paint.additive;
}

// Null on either side means that no texture is needed there yet, so shapes can join a batch of
// images and the other way round.
bool CanShare(const GlTexture* a_bound, const GlTexture* a_wanted) {
    return !a_bound || !a_wanted || a_bound == a_wanted;
}

} // namespace

QuadBatcher::QuadBatcher(SpriteAtlas::Portraitist a_portraitist, PictureFinder a_findPicture)
    : m_sprites(std::move(a_portraitist)), m_findPicture(std::move(a_findPicture)) {}

// The old quads and batches go before the atlases are trimmed, since the batches point at textures
// that trimming may drop. Trimming in the middle of the list would do the same to the new ones.
void QuadBatcher::Build(const DrawList& a_list, glm::ivec2 a_targetSize) {
    m_quads.clear();
    m_batches.clear();
    m_sprites.Trim();
    m_glyphs.Trim();
    m_targetSize = a_targetSize;
    for (const DrawList::Item& item : a_list.Items()) {
        m_depthTest = item.depthTest;
        std::visit([&](const auto& a_content) { Add(WholeItem(item), a_content); }, item.content);
    }
}

void QuadBatcher::Add(Quad a_quad, const ShapePaint& a_paint) {
    ApplyPaint(a_paint, Quad::EKind::SHAPE, a_quad);
    const Vec2 pixelsPerUnit = PixelsPerUnit(a_quad);
    // The part of the target covered on each axis, taken before the fringe is added. A panel half
    // as wide and 0.3 as high as the target covers 0.15 of it, which makes it a backdrop.
    const Vec2 share = a_quad.area.Size() * pixelsPerUnit / m_targetSize;
    // The smooth edge lies half outside the rectangle.
    const Vec2 fringe = glm::min(1.F / pixelsPerUnit, a_quad.area.Size());
    // At two pixels for each unit the fringe is half a unit. At a scale near zero it would grow
    // without bound, but for the limit of the item's own size.
    a_quad.area = {a_quad.area.min - fringe, a_quad.area.max + fringe};
    a_quad.style = {a_paint.outline, a_paint.lip, a_paint.lipShade, a_paint.softness};
    a_quad.top = Bytes(a_paint.top);
    a_quad.bottom = Bytes(a_paint.bottom);
    a_quad.outlineColor = Bytes(a_paint.outlineColor);
    Push(a_quad, nullptr, nullptr, share.x * share.y > BackdropShare);
}

void QuadBatcher::Add(Quad a_quad, const DrawList::ImageItem& a_image) {
    ApplyPaint(a_image.paint, Quad::EKind::IMAGE, a_quad);
    if (a_image.sprite->IsSliced() && a_image.paint.borderScale > 0)
        AddSlices(a_quad, *a_image.sprite, a_image.paint.borderScale);
    else
        AddStretched(a_quad, *a_image.sprite);
}

void QuadBatcher::Add(Quad a_quad, const DrawList::PictureItem& a_picture) {
    ApplyPaint(a_picture.paint, Quad::EKind::IMAGE, a_quad);
    a_quad.uv = {Vec2(0), Vec2(1)};
    // A name without a texture draws nothing.
    if (const GlTexture* texture = m_findPicture(a_picture.name)) Push(a_quad, texture, nullptr);
}

void QuadBatcher::Add(Quad a_quad, const DrawList::TextItem& a_text) {
    a_quad.grey = a_text.paint.grey;
    // All outlines go first, or each would cut into the letter before it.
    if (a_text.paint.outline > 0 || a_text.paint.shadow > 0) AddGlyphs(a_quad, a_text, Quad::EKind::GLYPH_OUTLINE);
    AddGlyphs(a_quad, a_text, Quad::EKind::GLYPH);

    // Placements in the layout count from this corner, and it must be read before the loop
    // overwrites `area`.
    const Vec2 corner = a_quad.area.min;
    a_quad.kind = Quad::EKind::IMAGE;
    // Of the text's colour only the alpha reaches the inline sprites, so they fade along with the
    // letters.
    a_quad.tint = Bytes(Color{}.WithAlpha(a_text.paint.color.a));
    for (const PlacedSprite& placed : a_text.layout->sprites) {
        const Sprite* sprite = FindInlineSprite(placed.name);
        if (!sprite) continue;
        a_quad.area = sprite->FittedInto({corner + placed.rect.min, corner + placed.rect.max});
        AddStretched(a_quad, *sprite);
    }
}

void QuadBatcher::AddStretched(Quad a_quad, const Sprite& a_sprite) {
    // Screen pixels for each of the sprite's own units. An area 100 units wide, at 2 pixels a
    // unit, gives 4 for a sprite 50 wide. The larger axis picks the raster, so that neither is
    // short of pixels.
    const Vec2 scale = a_quad.area.Size() * PixelsPerUnit(a_quad) / a_sprite.Size();
    const TextureRegion& region = m_sprites.Get(a_sprite, std::max(scale.x, scale.y));
    a_quad.uv = region.uv;
    if (region.texture) Push(a_quad, region.texture, nullptr);
}

void QuadBatcher::AddSlices(Quad a_quad, const Sprite& a_sprite, float a_borderScale) {
    const auto& [low, high] = a_sprite.Borders();
    const Rect whole = a_quad.area;
    // In a rectangle too small for them the borders shrink alike on both axes, so that round corners stay round.
    const Vec2 room = whole.Size() / (low + high);
    // Borders of 10 and 10 in a rectangle 10 wide leave room for a scale of 0.5. An axis without
    // borders divides by zero and gives infinity, which the minimum passes over.
    const float scale = std::min({a_borderScale, room.x, room.y});
    // The raster is chosen for the scale of the borders, not for that of the stretched middle.
    const Vec2 pixels = PixelsPerUnit(a_quad) * scale;
    const TextureRegion& region = m_sprites.Get(a_sprite, std::max(pixels.x, pixels.y));
    if (!region.texture) return;

    // Four cuts on each axis bound three slices. A width of 100 with borders of 10 and 20 at scale
    // 1 is cut at -50, -40, 30 and 50. The texture is cut at the unscaled borders.
    const std::array cuts{whole.min, whole.min + low * scale, whole.max - high * scale, whole.max};
    const std::array uvs{region.uv.min, region.uv.At(low / a_sprite.Size()), region.uv.At(1.F - high / a_sprite.Size()),
                         region.uv.max};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            a_quad.area = {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            a_quad.uv = {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            // A border of zero, or borders that meet in the middle, leave slices with no area.
            if (!a_quad.area.IsEmpty()) Push(a_quad, region.texture, nullptr);
        }
    }
}

void QuadBatcher::AddGlyphs(Quad a_quad, const DrawList::TextItem& a_text, Quad::EKind a_layer) {
    const TextPaint& paint = a_text.paint;
    const bool isOutline = a_layer == Quad::EKind::GLYPH_OUTLINE;
    const float outline = std::clamp(paint.outline, 0.F, TextPaint::Reach);
    // Outline and shadow share one reach, beyond which the distance field has no values. An
    // outline that uses all of it leaves no shadow.
    const float shadow = std::clamp(paint.shadow, 0.F, TextPaint::Reach - outline);
    const Vec2 corner = a_quad.area.min;
    a_quad.kind = a_layer;
    a_quad.outlineColor = Bytes(paint.outlineColor);

    for (const PlacedGlyph& placed : a_text.layout->glyphs) {
        const auto& [region, bounds] = m_glyphs.Get(*placed.font, placed.glyph);
        if (!region.texture) continue;

        // The outline needs the whole region, while the letter is trimmed to its ink and a fringe,
        // which saves pixels. Area and texture coordinates must shrink by the same number of ems,
        // or the letter would be stretched.
        const float inset = isOutline ? 0 : DistanceField::Reach - GlyphFringe;
        const Vec2 uvPerEm = region.uv.Size() / bounds.Size();
        const Vec2 pen = corner + placed.pen;
        a_quad.area = {pen + (bounds.min + inset) * placed.size, pen + (bounds.max - inset) * placed.size};
        a_quad.uv = {region.uv.min + inset * uvPerEm, region.uv.max - inset * uvPerEm};
        // The field's range from 0 to 1 spans twice its reach, so the first value turns a
        // difference in samples into a length in the item's units. The last one stops the shadow's
        // lookup at the top of the region, short of whatever lies above it in the atlas.
        a_quad.style = {2 * DistanceField::Reach * placed.size, outline * placed.size, shadow * uvPerEm.y,
                        region.uv.max.y};
        // A glyph's own colour replaces the text's, but the alphas multiply: 0.5 and 0.5 give
        // 0.25.
        a_quad.tint = Bytes(placed.color ? placed.color->WithAlpha(placed.color->a * paint.color.a) : paint.color);
        Push(a_quad, nullptr, region.texture);
    }
}

void QuadBatcher::Push(const Quad& a_quad, const GlTexture* a_image, const GlTexture* a_glyphs, bool a_isBackdrop) {
    // The shader for a single kind ignores fills, so a partly filled quad must stay in a mixed
    // batch.
    const bool standsApart = (a_isBackdrop || m_separatesKinds) && static_cast<EFill>(a_quad.fill) == EFill::NONE;
    const auto onlyKind = standsApart ? std::optional(a_quad.kind) : std::nullopt;
    if (m_batches.empty() || m_batches.back().depthTest != m_depthTest || m_batches.back().onlyKind != onlyKind ||
        !CanShare(m_batches.back().image, a_image) || !CanShare(m_batches.back().glyphs, a_glyphs))
        m_batches.push_back({.first = m_quads.size(), .depthTest = m_depthTest, .onlyKind = onlyKind});

    // `CanShare` has made sure that a texture set here is either the batch's first or the same
    // again. `first` was taken before the quad is stored, so it is the quad's own index.
    QuadBatch& batch = m_batches.back();
    if (a_image) batch.image = a_image;
    if (a_glyphs) batch.glyphs = a_glyphs;
    ++batch.count;
    m_quads.push_back(a_quad);
}

// The slope of the perspective division at the item's centre, so under perspective it is exact
// only there, and `center.w` must not be zero. Clip space is two units wide, hence the half: an
// axis of 0.01 with a w of 1 on a target 800 wide gives 4 pixels.
Vec2 QuadBatcher::PixelsPerUnit(const Quad& a_quad) const {
    const Vec4 center = a_quad.center;
    const auto along = [&](Vec4 a_axis) {
        const Vec2 step = (Vec2(a_axis) - Vec2(center) / center.w * a_axis.w) / center.w;
        return glm::length(step * m_targetSize / 2.F);
    };
    return {along(a_quad.axisX), along(a_quad.axisY)};
}

} // namespace Platform
