/*
 * Fills one reused scene list with what a camera films. The viewpoint, sky and light are set
 * first, because culling, facing and shadows depend on them; models, sorted sprites, particles and
 * world canvases follow. Models, sprites and particle systems are tested as spheres against the
 * view before costlier work such as posing. Flat things go to the ground sprites and things that
 * face the viewer to the upright ones, while particles without a sprite become blobs.
 */
#include "platform/render/scene/SceneGatherer.h"

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/BoneAttachment.h"
#include "platform/render/ModelView.h"
#include "platform/render/WorldSprite.h"
#include "platform/text/Sprite.h"
#include "platform/ui/CanvasDrawing.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

/// Flat things float this far above where they are, clear of the ground and of its shadows.
constexpr Vec3 GroundLift(0, 0, -0.025F);
/// How far a bone may carry what hangs on it from where play has it.
constexpr float AttachmentReach = 3;
/// Turned and stretched limbs may reach this much further than the model at rest.
constexpr float PoseMargin = 1.3F;

// Mirrored axes have a negative scale, so sizes are compared without their sign: (-2, 1, 1) gives
// 2.
float LargestScale(const Transform& a_transform) {
    const Vec3 scale = glm::abs(a_transform.WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace

// Works on a copy, so the tint of one view does not leak into a material that others use.
Material LookOf(const ModelView& a_view) {
    Material look = a_view.GetMaterial() ? *a_view.GetMaterial() : Material();
    look.tint = look.tint * a_view.Tint();
    return look;
}

SceneGatherer::SceneGatherer()
    : m_cube(JsonDocument(R"({"parts": [{"box": 1}]})", "cube", EJsonSource::Authored).Root().As<Model>()) {}

const SceneList& SceneGatherer::Gather(const Camera& a_camera) {
    m_list.Clear();
    m_list.viewpoint = Viewpoint(a_camera.ViewMatrix(), a_camera.ProjectionMatrix());
    m_list.sky = Skybox::Current() ? *Skybox::Current() : Skybox();
    m_list.backdrop = a_camera.Clear() == ECameraClear::COLOR ? std::optional(a_camera.ClearColor()) : std::nullopt;
    // This overwrites the sun in the list's own copy of the sky, so it has to follow the sky and
    // come before the models, whose shadows slip away from the sun.
    if (!a_camera.Picture().empty()) m_list.LightFromViewer();
    m_list.groundSprites.SetDepthTest(true);
    m_list.uprightSprites.SetDepthTest(true);
    const auto films = [&](const Component& a_component) { return a_camera.Films(a_component.GetObject()); };

    for (const ModelView* view : ModelView::All())
        if (view->GetModel() && films(*view)) AddModel(*view);
    // Small patches of ground are painted over large ones.
    std::ranges::sort(m_list.ground, std::greater(),
                      [](const ModelBatch& a_batch) { return SqrLength(a_batch.chunk->extent.HalfSize()); });

    m_sprites.clear();
    for (const WorldSprite* sprite : WorldSprite::All()) {
        const Transform& transform = sprite->GetTransform();
        // Half the diagonal covers the sprite whichever way it faces: a size of 3 by 4 at a scale
        // of 2 gives 5.
        const float radius = glm::length(sprite->Size()) / 2 * LargestScale(transform);
        if (films(*sprite) && m_list.viewpoint.Sees(transform.Position(), radius)) m_sprites.push_back(sprite);
    }
    // Within one order the farthest comes first: depths of 10 and 4 give keys of -10 and -4. The
    // slot settles ties, as this sort is not stable and equal sprites could otherwise swap places
    // between pictures.
    std::ranges::sort(m_sprites, {}, [&](const WorldSprite* a_sprite) {
        return std::tuple(a_sprite->Order(), -glm::dot(a_sprite->GetTransform().Position(), m_list.viewpoint.Ahead()),
                          a_sprite->GetHandle().slot);
    });
    for (const WorldSprite* sprite : m_sprites) AddSprite(*sprite);

    for (const ParticleSystem* system : ParticleSystem::Playing())
        if (films(*system)) AddParticles(*system);
    DrawWorldCanvases(a_camera, m_list.uprightSprites);
    return m_list;
}

void SceneGatherer::AddModel(const ModelView& a_view) {
    const Model& model = *a_view.GetModel();
    const Transform& transform = a_view.GetTransform();
    const Animator* animator = a_view.GetAnimator();
    const BoneAttachment* attachment = a_view.GetAttachment();
    const bool posed = animator && animator->Graph();

    // The sphere has to hold the model wherever its pose or its bone may take it. A radius of 2
    // with a graph that reaches 1 becomes 3.6, and 6.6 with an attachment, before scaling.
    float radius = model.GetMesh()->radius;
    if (posed) radius = radius * PoseMargin + animator->Graph()->Reach();
    if (attachment) radius += AttachmentReach;
    if (!m_list.viewpoint.Sees(transform.Position(), radius * LargestScale(transform))) return;

    Mat4 toWorld = transform.Matrix() * ModelToObject;
    // The offset is multiplied from the left, so it moves the placed model in world space.
    if (attachment) toWorld = attachment->DrawnOffset() * toWorld;
    if (!posed) return m_list.AddModel(model, toWorld, LookOf(a_view));
    // The pose may be a local, since the list turns it into bone matrices before the call returns.
    const Skeleton::Pose pose = animator->PoseOf(model.GetSkeleton());
    m_list.AddModel(model, toWorld, LookOf(a_view), &pose);
}

// A point (x, y) of the list lands at the centre plus x times across plus y times along. The third
// column is zero because the lists are flat. It has to be called before the image or shape that it
// places.
void SceneGatherer::Place(DrawList& o_list, Vec3 a_center, Vec3 a_across, Vec3 a_along) const {
    o_list.SetTransform(m_list.viewpoint.WorldToClip() *
                        Mat4(Vec4(a_across, 0), Vec4(a_along, 0), Vec4(0), Vec4(a_center, 1)));
}

void SceneGatherer::AddSprite(const WorldSprite& a_sprite) {
    const Transform& transform = a_sprite.GetTransform();
    Mat4 toWorld = transform.Matrix();
    if (const auto* attachment = a_sprite.GetObject().GetComponentInParent<BoneAttachment>())
        toWorld = attachment->DrawnOffset() * toWorld;

    const bool flat = a_sprite.Facing() == ESpriteFacing::GROUND;
    DrawList& list = flat ? m_list.groundSprites : m_list.uprightSprites;
    const Vec3 scale = transform.WorldScale();
    // On the ground a sprite keeps the turn and scale of its own axes. Upright, it takes the
    // viewer's axes and only its scale, so its own rotation does not show.
    if (flat)
        Place(list, Vec3(toWorld[3]) + GroundLift, toWorld[0], toWorld[1]);
    else
        Place(list, toWorld[3], m_list.viewpoint.Right() * scale.x, m_list.viewpoint.Up() * scale.y);

    const Rect rect{-a_sprite.Size() / 2.F, a_sprite.Size() / 2.F};
    Paint paint{.tint = a_sprite.GetColor(),
                .fill = a_sprite.FillAmount() < 1 ? EFill::CLOCKWISE : EFill::NONE,
                .fillAmount = a_sprite.FillAmount()};
    if (a_sprite.GetSprite()) return list.AddImage(*a_sprite.GetSprite(), rect, {paint});

    // Half the shorter side makes a square into a disc, and rounds the ends of a 4 by 2 sprite
    // with a radius of 1. It is set before the shape copies the paint.
    paint.radius = std::min(rect.max.x, rect.max.y);
    ShapePaint shape{paint};
    shape.softness = a_sprite.Softness();
    if (a_sprite.RingWidth() > 0) {
        // With a clear fill only the outline is left, which makes the ring.
        shape.top.a = shape.bottom.a = 0;
        shape.outline = a_sprite.RingWidth();
        shape.outlineColor = Color();
    }
    list.AddShape(rect, shape);
}

void SceneGatherer::AddParticles(const ParticleSystem& a_system) {
    const ParticleBounds bounds = a_system.Bounds();
    if (!m_list.viewpoint.Sees(bounds.center, bounds.radius)) return;
    m_particles.clear();
    a_system.AppendParticles(m_particles);

    const EParticleLook look = a_system.Look();
    const Asset<Sprite> sprite = a_system.Texture().empty() ? nullptr : Assets::Get<Sprite>(a_system.Texture());
    for (const Particle& particle : m_particles) {
        if (look == EParticleLook::CHUNK) {
            // Read from right to left: the cube is scaled, then turned, then moved, so it spins
            // about its own middle.
            const Mat4 placed = glm::translate(Mat4(1), particle.position) * glm::mat4_cast(particle.rotation);
            m_list.AddModel(m_cube, glm::scale(placed, Vec3(particle.size)), {.tint = particle.color});
            continue;
        }
        const Blob blob = BlobOf(particle, look);
        if (!sprite) {
            m_list.particles.push_back(blob);
            continue;
        }
        DrawList& list = look == EParticleLook::RING ? m_list.groundSprites : m_list.uprightSprites;
        // Across and along are half sides, so the image spans -1 to 1.
        Place(list, blob.center, blob.across, blob.along);
        const bool additive = look == EParticleLook::ADDITIVE || look == EParticleLook::SPARK;
        list.AddImage(*sprite, {Vec2(-1), Vec2(1)}, {{.tint = particle.color, .additive = additive}});
    }
}

Blob SceneGatherer::BlobOf(const Particle& a_particle, EParticleLook a_look) const {
    const bool flat = a_look == EParticleLook::RING;
    const Vec3 right = flat ? Vec3(1, 0, 0) : m_list.viewpoint.Right(),
               up = flat ? Vec3(0, 1, 0) : m_list.viewpoint.Up();
    const float radius = a_particle.size / 2;
    // Turns both axes within their plane. At a quarter turn across becomes up and along becomes
    // minus right, each as long as the radius.
    const Vec2 turn = radius * Vec2(std::cos(a_particle.angle), std::sin(a_particle.angle));
    // The colour is premultiplied by hand: (1, 0.5, 0) at an alpha of 0.5 becomes (0.5, 0.25, 0,
    // 0.5).
    Blob blob{.center = a_particle.position,
              .across = right * turn.x + up * turn.y,
              .along = up * turn.x - right * turn.y,
              .color = a_particle.color.WithAlpha(1).AsVec4() * a_particle.color.a};

    switch (a_look) {
    case EParticleLook::RING:
        blob.center += GroundLift;
        blob.softness = 0.06F;
        blob.hole = 0.9F;
        break;
    case EParticleLook::SPARK:
        // There is no side when the stretch is zero or points straight along the view; the spark
        // then stays a round dot.
        if (const Vec3 side = Normalized(glm::cross(a_particle.stretch, m_list.viewpoint.Ahead())); side != Vec3(0)) {
            // The spark trails behind its particle. Seen from the side, a stretch of 4 and a
            // radius of 0.5 give a half length of 2.5 around a centre 2 behind, so it ends 0.5
            // past the particle and 4.5 behind it.
            blob.center -= a_particle.stretch / 2.F;
            blob.across = side * radius;
            blob.along = a_particle.stretch / 2.F + glm::cross(m_list.viewpoint.Ahead(), side) * radius;
        }
        // Part of a spark covers, or it would be lost on bright ground.
        blob.color.a *= 0.5F;
        blob.softness = 0.5F;
        break;
    case EParticleLook::ADDITIVE: blob.color.a = 0; break;
    default: blob.softness = 0.35F;
    }
    return blob;
}

} // namespace Platform
