#pragma once

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace Platform {

/// How the particles of a system are drawn.
enum class EParticleLook {
    CHUNK,    ///< A lit, opaque cube.
    SOFT,     ///< A blended billboard: the system's texture, else a soft disc.
    ADDITIVE, ///< The same, added to what lies behind it.
    SPARK,    ///< An additive streak along the particle's flight.
    RING,     ///< Blended and flat on the ground: the system's texture, else a ring.
};
ENUM_NAMES(EParticleLook, CHUNK, SOFT, ADDITIVE, SPARK, RING)

/// One particle as it is to be drawn this frame, in world space.
struct Particle {
    Vec3 position{0};
    float size = 1; ///< Full width.
    Color color;
    Quat rotation{1, 0, 0, 0}; ///< Of a chunk.
    float angle = 0;           ///< Of a billboard or ring, in radians.
    Vec3 stretch{0};           ///< Of a spark: from its tail to its head, which is at `position`.
};

/// A ball that holds all the particles of a system.
struct ParticleBounds {
    Vec3 center{0};
    float radius = 0;
};

} // namespace Platform
