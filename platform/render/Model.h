#pragma once

#include "platform/assets/Assets.h"
#include "platform/render/model/Mesh.h"
#include "platform/render/model/ModelPart.h"

namespace Platform {

/// Takes a model's axes (X right, Y up, Z forward) to those of its object, which faces +Y and stands up along -Z.
inline const Mat4 ModelToObject{1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};

/// Coloured shapes on bones: a figure, a prop or the scenery of a whole room. docs/models.md has the format.
class Model {
public:
    static constexpr std::string_view Folder = "models";

    /// The soft patch under it.
    struct Shadow {
        Vec2 size{1};
        bool round = true;
    };

    void ReadJson(JsonNode a_node);

    const Skeleton& GetSkeleton() const { return m_skeleton; }
    const Palette& GetPalette() const { return m_palette; }
    const std::optional<Shadow>& GetShadow() const { return m_shadow; }
    std::span<const ModelPart> Parts() const { return m_parts; }
    double TriangleCount() const { return m_triangleCount; }

    /// Baked at the first call, so that a game that draws nothing pays nothing.
    const std::shared_ptr<const Mesh>& GetMesh() const;

private:
    void ReadBones(JsonNode a_bones);
    void ReadShadow(JsonNode a_size);
    void RemoveParts(JsonNode a_names);

    Skeleton m_skeleton;
    Palette m_palette;
    std::optional<Shadow> m_shadow;
    std::vector<ModelPart> m_parts;
    double m_triangleCount = 0;
    mutable std::shared_ptr<const Mesh> m_mesh;
};

} // namespace Platform
