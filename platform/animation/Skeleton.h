#pragma once

#include "platform/animation/NameId.h"
#include "platform/core/Math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

/// An affine transform as three rows, which is how shaders take it.
using BoneMatrix = std::array<Vec4, 3>;

inline Mat4 ToMat4(const BoneMatrix& a_rows) {
    return glm::transpose(Mat4(a_rows[0], a_rows[1], a_rows[2], Vec4(0, 0, 0, 1)));
}

/// How far one bone is from its rest, about its pivot.
struct BonePose {
    Quat turn{1, 0, 0, 0};
    Vec3 move{0};
    Vec3 scale{1};
};

/// The bones of a model, in its axes: X right, Y up, Z forward. At rest no bone is turned, so a clip fits every
/// skeleton that has the same bone names, whatever its proportions.
class Skeleton {
public:
    static constexpr size_t MaxBones = 32;
    /// Every skeleton has it, at the origin, as bone 0.
    static constexpr std::string_view RootName = "root";

    using Pose = std::array<BonePose, MaxBones>;

    struct Bone {
        std::string name;
        NameId id;
        /// Always an earlier bone.
        int parent = 0;
        Vec3 pivot{0};
    };

    std::span<const Bone> Bones() const { return m_bones; }
    std::optional<int> Find(NameId a_name) const;

    /// Adds a bone, or moves the pivot of the one that has this name. False when there are too many.
    bool Place(const std::string& a_name, int a_parent, Vec3 a_pivot);

    /// Appends, for each bone, the transform from the model at rest to the model in this pose.
    void AppendMatrices(const Pose& a_pose, std::vector<BoneMatrix>& o_matrices) const;

private:
    std::vector<Bone> m_bones{{std::string(RootName), RootName}};
};

/// "arm.R" and "arm.L" are each other's; any other name is its own.
std::string MirroredBoneName(std::string a_name);

} // namespace Platform
