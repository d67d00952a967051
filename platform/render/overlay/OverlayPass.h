#pragma once

#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/overlay/QuadBatcher.h"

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

    /// Call it before binding the target: it may have portraits drawn. It replaces what was prepared before.
    void Prepare(const DrawList& a_list, glm::ivec2 a_targetSize);

    /// Draws what was prepared over the bound target, as premultiplied colour. It leaves blending, culling and the
    /// depth test off, and depth writing on.
    Cost Draw();

private:
    void Feed(size_t a_firstQuad);

    QuadBatcher m_batcher;
    GlShader m_shader;
    /// A software renderer runs every branch of a shader for every pixel, so large panels get one with few.
    GlShader m_backdropShader;
    GlVertexArray m_vertexArray;
    GlBuffer m_instances;
};

} // namespace Platform
