/*
 * Walks a model's tree of parts and writes each copy of each shape into one vertex list, with
 * place, colour and bone baked in. A Context carries what the parents did down from AddModel
 * through AddPart and AddCopy to AddShape, and groups and included models go round that loop
 * again. Vertices go straight into the mesh, while indices wait in cells until Finish joins them
 * into chunks. Finish moves the mesh out, so it comes last.
 */
#include "platform/render/model/MeshBaker.h"

#include "platform/render/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

namespace Platform {
namespace {

constexpr float ChunkWidth = 16;
constexpr float GroundTolerance = 1e-3F;
/// Every solid darkens a little towards its foot, which sets it off from what it stands on.
constexpr float FootBrightness = 0.9F;

Extent ExtentOf(const MeshShape& a_shape) {
    Extent extent;
    for (const MeshShape::Vertex& vertex : a_shape.vertices) extent.Include(vertex.position);
    return extent;
}

class MeshBaker {
public:
    explicit MeshBaker(const Model& a_model) : m_skeleton(a_model.GetSkeleton()) {
        AddModel(a_model, {.palette = &a_model.GetPalette()});
    }

    Mesh Finish() &&;

private:
    /// What the parts above a part have done to it.
    struct Context {
        // Borrowed from the model or from a local copy in AddCopy, so a context must not outlive
        // the call it is passed to.
        const Palette* palette = nullptr;
        Mat4 matrix{1};
        float brightness = 1;
        int bone = 0;
        // True after an odd number of mirrorings, when bone names have to change sides.
        bool mirrored = false;
    };

    // A chunk in the making. Its indices stay apart because shapes reach the cells in mixed order,
    // while a chunk needs one unbroken run.
    struct Cell {
        Mesh::Chunk chunk;
        std::vector<uint32_t> indices;
    };

    void AddModel(const Model& a_model, const Context& a_context);
    void AddPart(const ModelPart& a_part, Context a_context);
    void AddCopy(const ModelPart& a_part, const Context& a_context);
    void AddShape(const ModelPart& a_part, const Context& a_context);
    void AddShadow(const Model::Shadow& a_shadow, const Mat4& a_matrix);
    void AppendChunk(Cell& a_cell);
    Cell& CellAt(Vec3 a_point);

    const Skeleton& m_skeleton;
    Mesh m_mesh;
    Cell m_ground{.chunk = {.ground = true}};
    std::map<std::pair<int, int>, Cell> m_cells;
};

void MeshBaker::AddModel(const Model& a_model, const Context& a_context) {
    if (a_model.GetShadow()) AddShadow(*a_model.GetShadow(), a_context.matrix);
    for (const ModelPart& part : a_model.Parts()) AddPart(part, a_context);
}

void MeshBaker::AddPart(const ModelPart& a_part, Context a_context) {
    // A mirrored part goes round twice, the second time flipped in x within its parent's space.
    // The context is this call's own copy, so the flip does not reach the part's siblings.
    for (int side = a_part.mirror ? 2 : 1; side > 0; --side) {
        // A bone of an included model counts only where the outermost model has one of that name.
        const std::string& bone = a_part.finish.bone;
        // A part whose bone is not found follows its parent's bone.
        const int own = m_skeleton.Find(a_context.mirrored ? MirroredBoneName(bone) : bone).value_or(a_context.bone);
        for (const PartCopy& copy : a_part.copies)
            AddCopy(a_part, {a_context.palette, a_context.matrix * copy.matrix, a_context.brightness * copy.brightness,
                             own, a_context.mirrored});
        a_context.matrix = glm::scale(a_context.matrix, {-1, 1, 1});
        a_context.mirrored = !a_context.mirrored;
    }
}

void MeshBaker::AddCopy(const ModelPart& a_part, const Context& a_context) {
    if (a_part.shape) AddShape(a_part, a_context);
    for (const ModelPart& member : a_part.group) AddPart(member, a_context);
    if (!a_part.model) return;

    Palette palette = a_part.model->GetPalette();
    // The new tones are looked up in the outer palette, so an included model can take on colours
    // of the model that includes it.
    for (const auto& [name, tone] : a_part.recolours) palette[name] = tone.In(*a_context.palette);
    Context inner = a_context;
    inner.palette = &palette;
    AddModel(*a_part.model, inner);
}

void MeshBaker::AddShape(const ModelPart& a_part, const Context& a_context) {
    MeshShape placed = *a_part.shape;
    // Leaves before CellAt, which would create a cell for nothing.
    if (placed.indices.empty()) return;
    placed.Transform(a_context.matrix);
    const Extent own = ExtentOf(*a_part.shape), extent = ExtentOf(placed);
    // Both the lowest and the highest point must lie within the tolerance of height 0. A part on
    // another bone may move away, so it does not count as ground.
    const bool onGround = std::max(-extent.min.y, extent.max.y) < GroundTolerance && a_context.bone == 0;
    const bool shaded = extent.HalfSize().y > GroundTolerance && a_part.finish.glow == 0;
    const Color bottom = a_part.finish.bottom.In(*a_context.palette), top = a_part.finish.top.In(*a_context.palette);

    // The centre alone picks the cell, so a shape is never split and a chunk may reach beyond its
    // square.
    Cell& cell = onGround ? m_ground : CellAt(extent.Center());
    cell.chunk.extent.Include(extent.min);
    cell.chunk.extent.Include(extent.max);
    // Has to run before the vertices are added, as the current vertex count is the offset of the
    // shape's first one.
    for (const uint32_t index : placed.indices) cell.indices.push_back(uint32_t(m_mesh.vertices.size()) + index);
    for (size_t i = 0; i < placed.vertices.size(); ++i) {
        const auto& [position, normal] = placed.vertices[i];
        // Colour follows the height within the shape before it was placed, so a tipped part keeps
        // its gradient; the shade below follows the height after placing, 0.9 at the foot and 0.95
        // halfway up.
        const Color color = Lerp(bottom, top, InverseLerp(own.min.y, own.max.y, a_part.shape->vertices[i].position.y));
        const float shade =
            shaded ? std::lerp(FootBrightness, 1.F, InverseLerp(extent.min.y, extent.max.y, position.y)) : 1;
        // Glow travels in alpha, untouched by shade and brightness. Adding 0.5 rounds to the
        // nearest byte, so a glow of 0.5 becomes 128; clamping comes first because a byte cannot
        // hold more than 255.
        const Vec4 painted(Vec3(color.AsVec4()) * shade * a_context.brightness, a_part.finish.glow);
        m_mesh.vertices.push_back(
            {position, normal, glm::u8vec4(glm::clamp(painted, 0.F, 1.F) * 255.F + 0.5F), float(a_context.bone)});
    }
}

void MeshBaker::AddShadow(const Model::Shadow& a_shadow, const Mat4& a_matrix) {
    // Columns 0 and 2 of the matrix are the placed x and z axes, so a size of 4 under a scale of 2
    // gives an arm of length 4.
    const Mesh::Shadow shadow{Vec3(a_matrix[3]), Vec3(a_matrix[0]) * (a_shadow.size.x / 2),
                              Vec3(a_matrix[2]) * (a_shadow.size.y / 2), a_shadow.round};
    CellAt(shadow.center).chunk.shadows.push_back(shadow);
}

MeshBaker::Cell& MeshBaker::CellAt(Vec3 a_point) {
    // With more than one bone, all that is not ground shares a single cell.
    if (m_skeleton.Bones().size() > 1) return m_cells[{0, 0}];
    // Squares are centred on multiples of 16: x = 7 falls in column 0 and x = 9 in column 1.
    return m_cells[{RoundToInt(a_point.x / ChunkWidth), RoundToInt(a_point.z / ChunkWidth)}];
}

void MeshBaker::AppendChunk(Cell& a_cell) {
    Mesh::Chunk& chunk = m_mesh.chunks.emplace_back(std::move(a_cell.chunk));
    chunk.first = uint32_t(m_mesh.indices.size());
    chunk.count = uint32_t(a_cell.indices.size());
    m_mesh.indices.insert(m_mesh.indices.end(), a_cell.indices.begin(), a_cell.indices.end());
    // A cell that holds only shadows still has the inverted empty extent, which would blow the
    // mesh's extent up to 1e30.
    if (chunk.count > 0) {
        m_mesh.extent.Include(chunk.extent.min);
        m_mesh.extent.Include(chunk.extent.max);
    }
    // Shadows widen the chunk, so that it is not culled while its shadow shows, but they come too
    // late to widen the mesh's extent.
    for (const Mesh::Shadow& shadow : chunk.shadows)
        for (const float side : {-1.F, 1.F})
            chunk.extent.Include(shadow.center + side * (glm::abs(shadow.across) + glm::abs(shadow.along)));
    // Centre and half size add up to the furthest corner on each axis: from -1 to 3 the centre is
    // 1 and the half size 2, which gives 3.
    m_mesh.radius = std::max(m_mesh.radius, glm::length(glm::abs(chunk.extent.Center()) + chunk.extent.HalfSize()));
}

Mesh MeshBaker::Finish() && {
    // Ground goes first, which keeps its layers beneath the rest; the cells follow in the map's
    // order, by x and then z.
    if (!m_ground.indices.empty()) AppendChunk(m_ground);
    for (auto& [place, cell] : m_cells) AppendChunk(cell);
    return std::move(m_mesh);
}

} // namespace

Mesh BakeMesh(const Model& a_model) {
    return MeshBaker(a_model).Finish();
}

} // namespace Platform
