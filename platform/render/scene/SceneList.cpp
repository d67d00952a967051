#include "platform/render/scene/SceneList.h"

#include "platform/render/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

/// Shadows lie a little above the ground, so that the two do not flicker.
constexpr float ShadowHeight = 0.012F;
/// How far a shadow slips away from the sun, as a share of its radius.
constexpr float ShadowSlip = 0.3F;
/// The rounded corner and fading rim of an oblong shadow, in world units.
constexpr float ShadowRim = 0.55F;
/// A figure that has sunk this far into the ground has lost its shadow.
constexpr float SunkenDepth = 0.6F;

ModelBatch& BatchFor(std::vector<ModelBatch>& o_batches, const std::shared_ptr<const Mesh>& a_mesh,
                     const Mesh::Chunk& a_chunk, bool a_posed, bool a_mirrored) {
    for (ModelBatch& batch : o_batches)
        if (batch.chunk == &a_chunk && batch.posed == a_posed && batch.mirrored == a_mirrored) return batch;
    o_batches.push_back({a_mesh, &a_chunk, a_posed, a_mirrored});
    return o_batches.back();
}

} // namespace

void SceneList::Clear() {
    bones.clear();
    ground.clear();
    solids.clear();
    shadows.clear();
    groundSprites.Clear();
    blended.clear();
    particles.clear();
    uprightSprites.Clear();
}

void SceneList::LightFromViewer() {
    sky.sunDirection = viewpoint.Up() * 0.62F - viewpoint.Right() * 0.45F - viewpoint.Ahead() * 0.64F;
}

void SceneList::AddModel(const Model& a_model, const Mat4& a_toWorld, const Material& a_look,
                         const Skeleton::Pose* a_pose) {
    const bool solid = a_look.blend == EBlend::SOLID;
    const float alpha = solid ? 1 : a_look.tint.a;
    const Mat4 rows = glm::transpose(a_toWorld);
    const ModelInstance instance{{rows[0], rows[1], rows[2]},
                                 a_look.tint.WithAlpha(alpha).AsVec4(),
                                 a_look.flash.AsVec4(),
                                 Vec4(bones.size(), a_look.unlit, a_look.grey, a_look.blend != EBlend::ADDITIVE)};

    const std::shared_ptr<const Mesh>& mesh = a_model.GetMesh();
    Mat4 shadowToWorld = a_toWorld;
    float shadowStrength = alpha;
    if (a_pose) {
        const size_t root = bones.size();
        a_model.GetSkeleton().AppendMatrices(*a_pose, bones);
        // The shadow stays under the middle of a figure that leans or topples.
        shadowToWorld *= glm::translate(ToMat4(bones[root]), {0, mesh->extent.Center().y, 0});
        shadowStrength *= InverseLerp(SunkenDepth, 0, a_toWorld[3].z);
    }

    const bool mirrored = glm::determinant(glm::mat3(a_toWorld)) < 0;
    const bool cullsChunks = !a_pose && mesh->chunks.size() > 1;
    for (const Mesh::Chunk& chunk : mesh->chunks) {
        if (cullsChunks && !viewpoint.Sees(chunk.extent, a_toWorld)) continue;
        for (const Mesh::Shadow& shadow : chunk.shadows) AddShadow(shadow, shadowToWorld, shadowStrength);
        if (chunk.count == 0) continue;
        std::vector<ModelBatch>& batches = !solid ? blended : chunk.ground ? ground : solids;
        BatchFor(batches, mesh, chunk, a_pose != nullptr, mirrored).instances.push_back(instance);
    }
}

void SceneList::AddShadow(const Mesh::Shadow& a_shadow, const Mat4& a_toWorld, float a_strength) {
    const Vec2 center = a_toWorld * Vec4(a_shadow.center, 1);
    Vec2 across = a_toWorld * Vec4(a_shadow.across, 0), along = a_toWorld * Vec4(a_shadow.along, 0);
    // A figure that topples over keeps its whole round shadow.
    if (a_shadow.round) along = Vec2(-across.y, across.x);
    const Vec2 half(glm::length(across), glm::length(along));
    const float radius = std::min(half.x, half.y);
    if (radius <= 0) return;

    const float strength = sky.shadow.a * a_strength;
    const float rim = a_shadow.round ? radius : std::min(radius, ShadowRim);
    shadows.push_back({.center = Vec3(center - Vec2(sky.sunDirection) * radius * ShadowSlip, -ShadowHeight),
                       .across = Vec3(across, 0),
                       .along = Vec3(along, 0),
                       .color = sky.shadow.WithAlpha(1).AsVec4() * strength,
                       .straight = 1.F - rim / half,
                       .softness = a_shadow.round ? 0.45F : 0.8F});
}

} // namespace Platform
