#pragma once

#include "platform/render/overlay/GlyphAtlas.h"
#include "platform/render/overlay/SpriteAtlas.h"
#include "platform/text/DrawList.h"

namespace Platform {

/// One instance for the overlay's shader. Lengths are in the item's own units, counted from its centre.
struct Quad {
    enum class EKind : uint8_t { SHAPE, IMAGE, GLYPH, GLYPH_OUTLINE };

    /// The item's centre and its two axes, in clip space.
    Vec4 center;
    Vec4 axisX;
    Vec4 axisY;
    /// The part of the item that this quad covers, and the texture coordinates there.
    Rect area;
    Rect uv;
    Rect clip;
    /// Half the width, half the height, the corners' radius, the fill amount.
    Vec4 frame;
    /// A shape's outline, lip, lip shade and softness. A glyph's length for a whole step of its distance field, its
    /// outline, its shadow in texture coordinates, and the top of its region.
    Vec4 style;
    glm::u8vec4 tint;
    glm::u8vec4 top;
    glm::u8vec4 bottom;
    glm::u8vec4 outlineColor;
    EKind kind = EKind::SHAPE;
    uint8_t fill = 0;
    bool grey = false;
    bool additive = false;
};

/// Quads in a row that one call draws. A texture that none of them reads is null.
struct QuadBatch {
    size_t first = 0;
    size_t count = 0;
    const GlTexture* image = nullptr;
    const GlTexture* glyphs = nullptr;
    bool depthTest = false;
    /// Present when it holds nothing but whole quads of this kind.
    std::optional<Quad::EKind> onlyKind;
};

/// Turns a draw list into quads, putting the sprites and glyphs that they need into atlases.
class QuadBatcher {
public:
    /// The texture that holds the camera picture of that name, bottom row first and premultiplied; null for none.
    using PictureFinder = std::function<const GlTexture*(std::string_view)>;

    QuadBatcher(SpriteAtlas::Portraitist a_portraitist, PictureFinder a_findPicture);

    /// Gives every kind of quad batches of its own, and not just the large panels.
    void SeparateKinds() { m_separatesKinds = true; }

    void Build(const DrawList& a_list, glm::ivec2 a_targetSize);

    const std::vector<Quad>& Quads() const { return m_quads; }
    const std::vector<QuadBatch>& Batches() const { return m_batches; }

private:
    /// Each of these starts from a quad that covers its whole item.
    void Add(Quad a_quad, const ShapePaint& a_paint);
    void Add(Quad a_quad, const DrawList::ImageItem& a_image);
    void Add(Quad a_quad, const DrawList::TextItem& a_text);
    void Add(Quad a_quad, const DrawList::PictureItem& a_picture);

    void AddSlices(Quad a_quad, const Sprite& a_sprite, float a_borderScale);
    void AddStretched(Quad a_quad, const Sprite& a_sprite);
    void AddGlyphs(Quad a_quad, const DrawList::TextItem& a_text, Quad::EKind a_layer);
    void Push(const Quad& a_quad, const GlTexture* a_image, const GlTexture* a_glyphs, bool a_isBackdrop = false);

    /// The pixels on screen for one unit along each of an item's axes.
    Vec2 PixelsPerUnit(const Quad& a_quad) const;

    SpriteAtlas m_sprites;
    GlyphAtlas m_glyphs;
    PictureFinder m_findPicture;
    std::vector<Quad> m_quads;
    std::vector<QuadBatch> m_batches;
    Vec2 m_targetSize{0};
    bool m_depthTest = false;
    bool m_separatesKinds = false;
};

} // namespace Platform
