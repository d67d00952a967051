#pragma once

#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/scene/DrawCost.h"
#include "platform/render/scene/SceneList.h"

#include <unordered_map>

namespace Platform {

/// Draws batches of models, one call each. Light is worked out at the vertices, so a pixel costs next to nothing.
class ModelPass {
public:
    ModelPass();

    /// `a_batches` belong to `a_list`. Depth and blending are the caller's to set.
    void Draw(const SceneList& a_list, std::span<const ModelBatch> a_batches, DrawCost& o_cost);

private:
    /// A mesh in the driver's memory.
    struct Uploaded {
        std::shared_ptr<const Mesh> mesh;
        GlVertexArray vertexArray;
        GlBuffer vertices;
        GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    };

    const Uploaded& Upload(const std::shared_ptr<const Mesh>& a_mesh);
    void UploadBones(std::span<const BoneMatrix> a_bones);
    void DrawBatch(const ModelBatch& a_batch, size_t a_firstInstance);

    GlShader m_rigidShader;
    GlShader m_posedShader;
    GlBuffer m_instanceBuffer;
    std::optional<GlTexture> m_boneTexture;
    std::vector<ModelInstance> m_instances;
    std::unordered_map<const Mesh*, Uploaded> m_meshes;
};

} // namespace Platform
