#pragma once

#include "platform/particles/Particle.h"
#include "platform/render/Model.h"
#include "platform/render/scene/SceneList.h"

namespace Platform {

class Camera;
class ModelView;
class ParticleSystem;
class WorldSprite;

/// Lists what a camera sees of the scene, which it only reads.
class SceneGatherer {
public:
    SceneGatherer();

    /// Good until the next call.
    const SceneList& Gather(const Camera& a_camera);

private:
    void AddModel(const ModelView& a_view);
    void AddSprite(const WorldSprite& a_sprite);
    void AddParticles(const ParticleSystem& a_system);
    Blob BlobOf(const Particle& a_particle, EParticleLook a_look) const;
    /// Puts a draw list's origin and its two axes in the world.
    void Place(DrawList& o_list, Vec3 a_center, Vec3 a_across, Vec3 a_along) const;

    SceneList m_list;
    Model m_cube;
    std::vector<const WorldSprite*> m_sprites;
    std::vector<Particle> m_particles;
};

/// A view's material with its own tint worked in.
Material LookOf(const ModelView& a_view);

} // namespace Platform
