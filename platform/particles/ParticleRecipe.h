#pragma once

#include "platform/particles/Particle.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Platform {

/// Where particles are born and which way they leave.
enum class EParticleShape {
    SPHERE,     ///< Outwards in every direction.
    HEMISPHERE, ///< Outwards, on the side that `direction` points to.
    CONE,       ///< From a disc, at most `spread` degrees off `direction`.
    CIRCLE,     ///< From the rim of a disc across `direction`, outwards in its plane.
    BOX,        ///< From anywhere in `box`, along `direction`.
};
ENUM_NAMES(EParticleShape, SPHERE, HEMISPHERE, CONE, CIRCLE, BOX)

/// Particles born together, `time` seconds into each play.
struct ParticleBurst {
    float time = 0;
    int count = 0;

    RECORD_FIELDS(ParticleBurst, time, count)
};

/// When particles are born.
struct ParticleEmission {
    float duration = 0.5F; ///< Seconds of one play.
    bool loop = false;
    float rate = 0; ///< Particles a second.
    std::vector<ParticleBurst> bursts;

    RECORD_FIELDS(ParticleEmission, duration, loop, rate, bursts)
};

/// The life of one particle, as a function of its seed and age. A `Vec2` is a range that each particle draws from; a
/// list "over life" is a row of factors spread evenly from birth to death.
struct ParticleRecipe {
    Vec2 lifetime{0.5F, 0.5F}; ///< Seconds.

    EParticleShape shape = EParticleShape::SPHERE;
    float radius = 0;
    Vec3 direction{0, 0, -1};
    float spread = 25;
    Vec3 box{1};

    Vec2 speed{0};
    float gravity = 0;  ///< Units a second squared, towards the ground.
    float drag = 0;     ///< The speed falls to 1/e in 1/`drag` seconds.
    bool lands = false; ///< Comes to lie on the ground and does not fall through it.

    Vec2 size{0.2F, 0.2F};
    std::vector<float> sizeOverLife;
    float stretch = 0.05F; ///< A spark is as long as this many seconds of its flight.
    Vec2 angle{0};         ///< Degrees at birth.
    Vec2 spin{0};          ///< Degrees a second.

    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife;
    float shadeVariation = 0; ///< Each particle is darker by up to this share.

    /// Where and how a particle is born.
    struct Birth {
        /// Shared by the particles of one burst or one steady stream, which `number` tells apart.
        std::uint64_t family = 0;
        std::uint64_t number = 0;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float scale = 1;
        Color color;
    };

    /// Adds the particle as it is `a_age` seconds after its birth, unless it has died by then.
    void Append(const Birth& a_birth, float a_age, EParticleLook a_look, std::vector<Particle>& o_particles) const;
    float LongestLife() const { return std::max(lifetime.x, lifetime.y); }
    /// No part of any particle gets further than this from its emitter, at scale 1.
    float Reach() const;

    RECORD_FIELDS(ParticleRecipe, lifetime, shape, radius, direction, spread, box, speed, gravity, drag, lands, size,
                  sizeOverLife, stretch, angle, spin, colorOverLife, alphaOverLife, shadeVariation)
};

} // namespace Platform
