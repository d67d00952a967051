#pragma once

#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/scene/DrawCost.h"
#include "platform/render/scene/SceneList.h"

namespace Platform {

/// Draws any number of shadows or plain particles in one call.
class BlobPass {
public:
    BlobPass();

    /// Depth and blending are the caller's to set.
    void Draw(const Viewpoint& a_viewpoint, std::span<const Blob> a_blobs, DrawCost& o_cost);

private:
    GlShader m_shader;
    GlBuffer m_blobs;
    GlVertexArray m_vertexArray;
};

} // namespace Platform
