#pragma once

#include "platform/animation/Skeleton.h"
#include "platform/render/Material.h"
#include "platform/render/Skybox.h"
#include "platform/render/scene/Viewpoint.h"
#include "platform/text/DrawList.h"

namespace Platform {

class Model;

/// One drawn copy of a chunk of a mesh.
struct ModelInstance {
    BoneMatrix toWorld;
    Vec4 tint;
    Vec4 flash;
    /// Its first matrix in the list's bones, how unlit it is, how grey, and how much it covers what lies behind it.
    Vec4 style;
};

/// The copies of one chunk, which one call draws.
struct ModelBatch {
    std::shared_ptr<const Mesh> mesh;
    const Mesh::Chunk* chunk = nullptr;
    bool posed = false;
    /// Its instances are reflected, which turns their triangles over.
    bool mirrored = false;
    std::vector<ModelInstance> instances;
};

/// A soft-edged disc, ring or rounded rectangle: a shadow or a plain particle.
struct Blob {
    Vec3 center;
    /// From the centre to the middle of two neighbouring sides.
    Vec3 across;
    Vec3 along;
    /// Premultiplied: an alpha of 0 adds light.
    Vec4 color;
    /// The share of each half side that is straight rather than rounded.
    Vec2 straight{0};
    /// Shares of the radius: the width of the fading rim, and where a ring's hole ends.
    float softness = 1;
    float hole = 0;
};

/// All that one picture of the world shows, in the order in which it is drawn. Needs no GL context.
struct SceneList {
    Viewpoint viewpoint;
    Skybox sky;
    /// Absent when the sky shows.
    std::optional<Color> backdrop;

    std::vector<BoneMatrix> bones;
    std::vector<ModelBatch> ground;
    std::vector<ModelBatch> solids;
    std::vector<Blob> shadows;
    DrawList groundSprites;
    std::vector<ModelBatch> blended;
    std::vector<Blob> particles;
    DrawList uprightSprites;

    /// Empties the lists and keeps most of their memory.
    void Clear();

    /// Moves the sun to above the viewer's left shoulder, so that whatever faces the viewer is lit.
    void LightFromViewer();

    /// Adds the chunks and shadows that can be seen. `a_toWorld` starts from the model's axes; `a_pose` may be null.
    void AddModel(const Model& a_model, const Mat4& a_toWorld, const Material& a_look,
                  const Skeleton::Pose* a_pose = nullptr);

private:
    void AddShadow(const Mesh::Shadow& a_shadow, const Mat4& a_toWorld, float a_strength);
};

} // namespace Platform
