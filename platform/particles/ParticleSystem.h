#pragma once

#include "platform/particles/EmitterTrail.h"
#include "platform/particles/ParticleRecipe.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>
#include <string>

namespace Platform {

/// Whether particles stay where they were born or move with their emitter.
enum class EParticleSpace { WORLD, LOCAL };
ENUM_NAMES(EParticleSpace, WORLD, LOCAL)

/// What becomes of a system's object once its last particle, and that of every system below it, has died.
enum class EParticleEnd { NOTHING, DEACTIVATE, DESTROY };
ENUM_NAMES(EParticleEnd, NOTHING, DEACTIVATE, DESTROY)

/// An authored effect that plays in scaled time. It keeps no particles, only an age and a seed from which they are
/// worked out when they are drawn. An effect of several layers is an object with a system on each of its children.
class ParticleSystem final : public Component {
public:
    /// The systems that may have particles to draw, in no particular order.
    static std::span<ParticleSystem* const> Playing();

    /// Starts from the beginning with new particles. Does nothing while disabled.
    void Play();
    /// Stops emitting; the particles already born live on.
    void Stop();
    bool IsPlaying() const { return m_playingIndex.has_value(); }

    /// Seconds of one play at a simulation speed of 1, not counting the life of the last particles.
    float Duration() const { return m_emission.duration; }
    float SimulationSpeed() const { return m_simulationSpeed; }

    /// Tints all the particles, also those already born.
    void SetStartColor(Color a_color) { m_startColor = a_color; }
    Color StartColor() const { return m_startColor; }
    /// A sprite's address; empty for the plain shape of the look.
    void SetTexture(std::string a_texture) { m_texture = std::move(a_texture); }
    const std::string& Texture() const { return m_texture; }
    EParticleLook Look() const { return m_look; }

    ParticleBounds Bounds() const;
    void AppendParticles(std::vector<Particle>& o_particles) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float a_deltaTime) override;

    void LeavePlaying();
    void FinishOnceAlone();
    /// The age after which nothing more is born.
    double LastBirth() const;
    EmitterTrail::Pose PoseNow() const;
    float Scale() const;

    EParticleLook m_look = EParticleLook::SOFT;
    std::string m_texture;
    Color m_startColor{1, 1, 1, 1};
    ParticleEmission m_emission;
    ParticleRecipe m_particle;
    EParticleSpace m_space = EParticleSpace::WORLD;
    float m_simulationSpeed = 1;
    /// Plays on through a pause.
    bool m_realTime = false;
    bool m_playOnEnable = true;
    EParticleEnd m_end = EParticleEnd::NOTHING;

    std::optional<std::size_t> m_playingIndex;
    bool m_endPending = false;
    std::uint64_t m_seed = 0;
    double m_age = 0;
    double m_emitsUntil = 0;
    EmitterTrail m_trail;

    AUTHORED_FIELDS(ParticleSystem, Component, m_look, m_texture, m_startColor, m_emission, m_particle, m_space,
                    m_simulationSpeed, m_realTime, m_playOnEnable, m_end)
};

} // namespace Platform
