#pragma once

#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/overlay/QuadBatcher.h"

#include <map>

namespace Platform {

/// Draws a `DrawList`. Shapes, images and text share one shader, so a new call starts only at a large panel or where
/// the texture or the depth test changes. Needs a current GL context.
class OverlayPass {
public:
    /// What one `Draw` cost.
    struct Cost {
        int drawCalls = 0;
        int triangles = 0;
    };

    OverlayPass(SpriteAtlas::Portraitist a_portraitist, QuadBatcher::PictureFinder a_findPicture);

    /// Takes many more calls for less work on each pixel.
    void SeparateKinds() { m_batcher.SeparateKinds(); }

    /// Call it before binding the target: it may have portraits drawn. It replaces what was prepared before.
    void Prepare(const DrawList& a_list, glm::ivec2 a_targetSize);

    /// Draws what was prepared over the bound target, as premultiplied colour. It leaves blending, culling and the
    /// depth test off, and depth writing on.
    Cost Draw();

private:
    void UseShader(std::optional<Quad::EKind> a_onlyKind);
    void Feed(size_t a_firstQuad);

    QuadBatcher m_batcher;
    /// A software renderer runs every branch of a shader for every pixel, so a batch of one kind gets one with few.
    std::map<std::optional<Quad::EKind>, GlShader> m_shaders;
    GlVertexArray m_vertexArray;
    GlBuffer m_instances;
};

} // namespace Platform
