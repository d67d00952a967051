/*
 * Reads a model from JSON, on top of a copy of the one it extends, and bakes its mesh when first
 * asked. The order in ReadJson matters: inherited parts are removed before new ones are added, and
 * bones and palette are complete before the parts, which are read against this model.
 */
#include "platform/render/Model.h"

#include "platform/render/model/MeshBaker.h"

namespace Platform {
namespace {

constexpr double MaxTriangles = 1'000'000;

} // namespace

REGISTER_ASSET(Model)

void Model::ReadJson(JsonNode a_node) {
    a_node.AllowOnly({"extends", "without", "palette", "bones", "shadow", "parts"});
    if (const auto base = a_node.Find("extends")) *this = *Assets::Require<Model>(*base);
    // The copy shares the base's baked mesh, which would otherwise be returned for this model too.
    m_mesh = nullptr;

    if (const auto names = a_node.Find("without")) RemoveParts(*names);
    if (const auto bones = a_node.Find("bones")) ReadBones(*bones);
    if (const auto shadow = a_node.Find("shadow")) ReadShadow(*shadow);
    if (const auto palette = a_node.Find("palette")) {
        for (const auto& [name, tone] : palette->Members()) {
            // Stored at once, so that the palette passed for the next entry already holds this
            // colour.
            const Color color = Tone(tone, m_palette).In(m_palette);
            m_palette[std::string(name)] = color;
        }
    }
    if (const auto parts = a_node.Find("parts"))
        std::ranges::move(ModelPart::ReadList(*parts, *this, {}), std::back_inserter(m_parts));

    // Counted afresh over inherited and new parts together, as the copied sum may include parts
    // removed since.
    m_triangleCount = 0;
    for (const ModelPart& part : m_parts) m_triangleCount += part.TriangleCount();
    if (m_triangleCount > MaxTriangles) a_node.Fail(fmt::format("more than {} triangles", MaxTriangles));
}

void Model::ReadBones(JsonNode a_bones) {
    for (const auto& [key, bone] : a_bones.Members()) {
        bone.AllowOnly({"parent", "at", "mirror"});
        const auto place = [&](const std::string& a_name, const std::string& a_parent, Vec3 a_pivot) {
            const std::optional<int> parent = m_skeleton.Find(a_parent);
            if (!parent) bone.Fail("its parent must be an earlier bone");
            if (!m_skeleton.Place(a_name, *parent, a_pivot))
                bone.Fail(fmt::format("more than {} bones", Skeleton::MaxBones));
        };
        const std::string name(key), parent = bone.Get("parent", std::string(Skeleton::RootName));
        const auto pivot = bone.At("at").As<Vec3>();
        place(name, parent, pivot);
        // A bone at (0.3, 1, 0) gets a twin at (-0.3, 1, 0). The parent's mirrored name must
        // already be in the skeleton as well, or reading fails.
        if (bone.Get("mirror", false)) place(MirroredBoneName(name), MirroredBoneName(parent), pivot * Vec3(-1, 1, 1));
    }
}

void Model::ReadShadow(JsonNode a_size) {
    m_shadow = Shadow{a_size.As<Vec2>(), a_size.IsNumber()};
    // A size of 0 is how a model drops the shadow that it inherited.
    if (m_shadow->size.x <= 0 || m_shadow->size.y <= 0) m_shadow.reset();
}

void Model::RemoveParts(JsonNode a_names) {
    for (const JsonNode name : a_names.Items())
        if (!std::erase_if(m_parts, [&](const ModelPart& a_part) { return a_part.name == name.AsString(); }))
            name.Fail("no inherited part has this name");
}

const std::shared_ptr<const Mesh>& Model::GetMesh() const {
    if (!m_mesh) m_mesh = std::make_shared<Mesh>(BakeMesh(*this));
    return m_mesh;
}

} // namespace Platform
