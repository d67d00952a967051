/*
 * Holds a model's bones in a flat list and turns a pose into one matrix for each bone. Parents
 * come before their children, so a single pass finds each parent's matrix already finished.
 */
#include "platform/animation/Skeleton.h"

namespace Platform {

std::optional<int> Skeleton::Find(NameId a_name) const {
    for (size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].id == a_name) return static_cast<int>(i);
    return std::nullopt;
}

bool Skeleton::Place(const std::string& a_name, int a_parent, Vec3 a_pivot) {
    if (const std::optional<int> known = Find(a_name)) {
        // A known bone keeps its parent and its index; a_parent is ignored.
        m_bones[*known].pivot = a_pivot;
        return true;
    }
    if (m_bones.size() == MaxBones) return false;
    m_bones.push_back({a_name, a_name, a_parent, a_pivot});
    return true;
}

void Skeleton::AppendMatrices(const Pose& a_pose, std::vector<BoneMatrix>& o_matrices) const {
    const size_t first = o_matrices.size();
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const Bone& bone = m_bones[i];
        const BonePose& pose = a_pose[i];
        // The conjugate transposes the rotation, so GLM's columns here are the turn's rows.
        const glm::mat3 rows = glm::mat3_cast(glm::conjugate(pose.turn));

        BoneMatrix matrix;
        for (int row = 0; row < 3; ++row) {
            const Vec3 linear = rows[row] * pose.scale;
            // Keeps the pivot fixed: with the pivot at Y 2 and a scale of 2, the offset is 2 - 4 =
            // -2, and 2 * 2 - 2 is 2 again.
            matrix[row] = Vec4(linear, bone.pivot[row] + pose.move[row] - glm::dot(linear, bone.pivot));
        }
        if (i > 0) {
            const BoneMatrix local = matrix;
            // Parent indices count within this skeleton, so first skips matrices that were already
            // in the list.
            const BoneMatrix& parent = o_matrices[first + bone.parent];
            for (int row = 0; row < 3; ++row) {
                const Vec4 weights = parent[row];
                matrix[row] = weights.x * local[0] + weights.y * local[1] + weights.z * local[2];
                matrix[row].w += weights.w;
            }
        }
        o_matrices.push_back(matrix);
    }
}

std::string MirroredBoneName(std::string a_name) {
    if (a_name.ends_with(".R"))
        a_name.back() = 'L';
    else if (a_name.ends_with(".L"))
        a_name.back() = 'R';
    return a_name;
}

} // namespace Platform
