/*
 * Draws an overlay as blended, instanced quads. Prepare has the batcher turn a draw list into
 * quads and batches; Draw then uploads all the quads once and issues one call for each batch, with
 * its own shader, textures and depth test. Draw uses what the last Prepare built, so Prepare comes
 * first. Shaders are made on first use and kept by kind of quad.
 */
#include "platform/render/overlay/OverlayPass.h"

#include "platform/render/overlay/OverlayShader.h"

#include <fmt/format.h>

namespace Platform {

OverlayPass::OverlayPass(SpriteAtlas::Portraitist a_portraitist, QuadBatcher::PictureFinder a_findPicture)
    : m_batcher(std::move(a_portraitist), std::move(a_findPicture)) {}

void OverlayPass::Prepare(const DrawList& a_list, glm::ivec2 a_targetSize) {
    m_batcher.Build(a_list, a_targetSize);
}

OverlayPass::Cost OverlayPass::Draw() {
    m_instances.Upload(m_batcher.Quads());
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // This blending expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const QuadBatch& batch : m_batcher.Batches()) {
        UseShader(batch.onlyKind);
        if (batch.glyphs) batch.glyphs->Bind(1);
        if (batch.image) batch.image->Bind(0);
        (batch.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
        Feed(batch.first);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
    }

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Each quad is a strip of four corners, hence two triangles.
    return {static_cast<int>(m_batcher.Batches().size()), static_cast<int>(m_batcher.Quads().size()) * 2};
}

void OverlayPass::UseShader(std::optional<Quad::EKind> a_onlyKind) {
    if (const auto found = m_shaders.find(a_onlyKind); found != m_shaders.end()) return found->second.Use();
    // The kind is compiled in as a constant, with -1 for a batch that names no single kind.
    const std::string fragment = fmt::format("const int ONLY_KIND = {};{}",
                                             a_onlyKind ? static_cast<int>(*a_onlyKind) : -1, OverlayShader::Fragment);
    const GlShader& shader =
        m_shaders.try_emplace(a_onlyKind, "overlay", OverlayShader::Vertex, fragment).first->second;
    shader.Use();
    // The units match the Bind calls in Draw. A program keeps its uniforms, so setting them once
    // is enough.
    shader.Set("u_image", 0);
    shader.Set("u_glyphs", 1);
}

void OverlayPass::Feed(size_t a_firstQuad) {
    // The draw call counts instances from 0, so a batch's start goes in here instead. Each
    // attribute takes four components from the named field onwards, which ties this table to the
    // order of fields in Quad.
    m_vertexArray.Feed(m_instances, sizeof(Quad),
                       {{0, 4, GL_FLOAT, offsetof(Quad, center)},
                        {1, 4, GL_FLOAT, offsetof(Quad, axisX)},
                        {2, 4, GL_FLOAT, offsetof(Quad, axisY)},
                        {3, 4, GL_FLOAT, offsetof(Quad, area)},
                        {4, 4, GL_FLOAT, offsetof(Quad, uv)},
                        {5, 4, GL_FLOAT, offsetof(Quad, clip)},
                        {6, 4, GL_FLOAT, offsetof(Quad, frame)},
                        {7, 4, GL_FLOAT, offsetof(Quad, style)},
                        {8, 4, GL_UNSIGNED_BYTE, offsetof(Quad, tint)},
                        {9, 4, GL_UNSIGNED_BYTE, offsetof(Quad, top)},
                        {10, 4, GL_UNSIGNED_BYTE, offsetof(Quad, bottom)},
                        {11, 4, GL_UNSIGNED_BYTE, offsetof(Quad, outlineColor)},
                        {12, 4, GL_UNSIGNED_BYTE, offsetof(Quad, kind)}},
                       GlVertexArray::EStep::PER_INSTANCE, a_firstQuad);
}

} // namespace Platform
