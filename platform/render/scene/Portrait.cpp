/*
 * Turns a model or a template into a still bitmap. The subject becomes a list of sitters, which
 * are posed and then measured along the axes of a view that only rotates; the extent so found sets
 * an orthographic frame. The same sitters pass through a local scene list and the painter into a
 * multisampled target, which is resolved, read back and, if asked, outlined on the CPU.
 */
#include "platform/render/scene/Portrait.h"

#include "platform/animation/AnimationGraph.h"
#include "platform/render/BoneAttachment.h"
#include "platform/render/ModelView.h"
#include "platform/render/gl/GlTarget.h"
#include "platform/render/scene/SceneGatherer.h"
#include "platform/render/scene/ScenePainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr int Samples = 4;
constexpr Vec4 Ink(0x1B, 0x21, 0x40, 0xFF);
/// Shares of the picture's longer side.
constexpr float OutlineWidth = 0.022F;
// Wider than the outline, which leaves room for the ink at a zoom of 1: a longer side of 200
// pixels has a margin of 7 and an outline of 4.4.
constexpr float Margin = 0.035F;

/// One model of the subject.
struct Sitter {
    Asset<Model> model;
    Mat4 toWorld;
    Material look;
    Skeleton::Pose pose;
};

// Goes down the tree. A child that is inactive or hangs on a bone is left out with all that is
// below it; the object passed in is tested for neither.
void CollectSitters(const Object& a_object, std::vector<Sitter>& o_sitters) {
    for (const auto& component : a_object.Components())
        if (const auto* view = component->As<ModelView>(); view && view->IsEnabled() && view->GetModel())
            o_sitters.push_back({view->GetModel(), a_object.GetTransform().Matrix() * ModelToObject, LookOf(*view)});
    for (const Object* child : a_object.Children())
        if (child->IsActiveSelf() && !child->GetComponent<BoneAttachment>()) CollectSitters(*child, o_sitters);
}

std::vector<Sitter> SittersOf(const ModelPicture& a_picture) {
    std::vector<Sitter> sitters;
    if (a_picture.model.empty()) {
        if (const auto source = Assets::Get<Template>(a_picture.object)) CollectSitters(source->Root(), sitters);
    } else if (const auto model = Assets::Get<Model>(a_picture.model)) {
        sitters.push_back({model, ModelToObject});
    }
    if (a_picture.clip.empty()) return sitters;

    const auto graph = Assets::Get<AnimationGraph>(a_picture.animation);
    if (const auto clip = graph ? graph->FindClip(a_picture.clip) : nullptr)
        for (Sitter& sitter : sitters) clip->Apply(0, sitter.model->GetSkeleton(), sitter.pose);
    return sitters;
}

// The rows are the viewer's right, up and back. Up in the world is -z: with no turn or pitch, back
// is (0, 1, 0), right is (-1, 0, 0) and up is (0, 0, -1). A positive pitch raises the viewer.
Mat4 ViewOf(const ModelPicture& a_picture) {
    const float turn = glm::radians(a_picture.turn), pitch = glm::radians(a_picture.pitch);
    const Vec3 back(std::sin(turn) * std::cos(pitch), std::cos(turn) * std::cos(pitch), -std::sin(pitch));
    const Vec3 right(-std::cos(turn), std::sin(turn), 0);
    return Mat4(glm::transpose(glm::mat3(right, glm::cross(right, back), back)));
}

// Measures the posed vertices, as a turned bounding box would come out too large. Each vertex
// follows a single bone.
Extent ExtentInView(std::span<const Sitter> a_sitters, const Mat4& a_view) {
    Extent extent;
    for (const Sitter& sitter : a_sitters) {
        std::vector<BoneMatrix> bones;
        sitter.model->GetSkeleton().AppendMatrices(sitter.pose, bones);
        std::vector<Mat4> toView;
        toView.reserve(bones.size());
        for (const BoneMatrix& bone : bones) toView.push_back(a_view * sitter.toWorld * ToMat4(bone));
        for (const Mesh::Vertex& vertex : sitter.model->GetMesh()->vertices)
            extent.Include(toView[static_cast<size_t>(vertex.bone)] * Vec4(vertex.position, 1));
    }
    return extent;
}

Mat4 Framing(const Extent& a_extent, const ModelPicture& a_picture, Vec2 a_size) {
    // A picture of 200 by 100 leaves room for 186 by 86. Half sizes of 1 by 1 need at most 1/86
    // per pixel, so half is about 2.33 by 1.16, and a zoom of 2 halves that. The lower limits
    // avoid a division by zero.
    const Vec2 room = a_size - 2 * Margin * std::max(a_size.x, a_size.y);
    const Vec2 perPixel = Vec2(a_extent.HalfSize()) / glm::max(room, 1.F);
    const Vec2 half = a_size * std::max({perPixel.x, perPixel.y, 1e-6F}) / std::max(a_picture.zoom, 0.01F);
    const Vec2 middle = Vec2(a_extent.Center()) + a_picture.focus * Vec2(a_extent.HalfSize());
    // The view looks along -z, so the nearest point has the largest z. The extra unit at each end
    // gives a flat subject some depth.
    return glm::ortho(middle.x - half.x, middle.x + half.x, middle.y - half.y, middle.y + half.y, -a_extent.max.z - 1,
                      -a_extent.min.z + 1);
}

/// Lays ink under the picture wherever it is covered within the outline's width.
Bitmap Outlined(const Bitmap& a_picture) {
    constexpr int Directions = 16;
    const float width = OutlineWidth * static_cast<float>(std::max(a_picture.size.x, a_picture.size.y));
    std::vector<glm::ivec2> offsets;
    // The inner ring finds parts that are too thin for the outer one to hit.
    for (const float reach : {width / 2, width})
        for (const Vec2& point : EllipseOutline(Vec2(2 * reach), Directions)) offsets.emplace_back(glm::round(point));

    // Cover is read from the untouched picture, or fresh ink would count as cover and spread.
    Bitmap outlined = a_picture;
    for (int y = 0; y < a_picture.size.y; ++y) {
        for (int x = 0; x < a_picture.size.x; ++x) {
            const Vec4 own(a_picture.At(x, y));
            if (own.a == 255) continue;
            uint8_t cover = 0;
            for (const glm::ivec2& offset : offsets) {
                const glm::ivec2 near = glm::clamp(glm::ivec2(x, y) + offset, glm::ivec2(0), a_picture.size - 1);
                cover = std::max(cover, a_picture.At(near.x, near.y).a);
            }
            // Ink fills only the share that the premultiplied pixel leaves open: an alpha of 51
            // beside full cover gets 204 more, which makes 255. The added half rounds to the
            // nearest byte.
            outlined.At(x, y) = glm::min(own + Ink * (float(cover) / 255 * (1 - own.a / 255)) + 0.5F, 255.F);
        }
    }
    return outlined;
}

} // namespace

Bitmap DrawPortrait(const ModelPicture& a_picture, glm::ivec2 a_size, ScenePainter& a_painter) {
    const std::vector<Sitter> sitters = SittersOf(a_picture);
    const Mat4 view = ViewOf(a_picture);
    const Extent extent = ExtentInView(sitters, view);
    if (extent.IsEmpty()) return {};

    SceneList list;
    // The viewpoint comes before the light, which is set from its axes, and both come before the
    // models, whose culling and shadows use them.
    list.viewpoint = Viewpoint(view, Framing(extent, a_picture, a_size));
    // Any backdrop, even a clear one, keeps the sky from being painted.
    list.backdrop = Color{0, 0, 0, 0};
    list.LightFromViewer();
    for (const Sitter& sitter : sitters)
        list.AddModel(*sitter.model, sitter.toWorld, sitter.look, a_picture.clip.empty() ? nullptr : &sitter.pose);
    if (list.ground.empty()) list.shadows.clear();

    const GlTarget target(a_size);
    const GlSceneTarget scene(a_size, Samples);
    DrawCost ignored;
    a_painter.PaintSolids(list, ignored);
    a_painter.PaintEffects(list, ignored);
    scene.Resolve(target);
    return a_picture.outline ? Outlined(target.Read()) : target.Read();
}

} // namespace Platform
