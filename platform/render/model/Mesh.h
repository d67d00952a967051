#pragma once

#include "platform/core/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <vector>

namespace Platform {

/// A box along the axes; empty until it has taken in a point.
struct Extent {
    Vec3 min{1e30F};
    Vec3 max{-1e30F};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 HalfSize() const { return (max - min) * 0.5F; }
    void Include(Vec3 a_point) {
        min = glm::min(min, a_point);
        max = glm::max(max, a_point);
    }
};

/// A model flattened into triangles, in the model's axes.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// Alpha is the share of the colour that shines whatever the light.
        glm::u8vec4 color;
        float bone = 0;
    };

    /// A soft dark patch on the ground.
    struct Shadow {
        Vec3 center;
        /// From the centre to the middle of two neighbouring sides.
        Vec3 across;
        Vec3 along;
        bool round = true;
    };

    /// A run of indices that is culled and drawn as one.
    struct Chunk {
        uint32_t first = 0;
        uint32_t count = 0;
        /// Flat on the ground: painted in order before anything else, so that its layers never flicker.
        bool ground = false;
        Extent extent;
        std::vector<Shadow> shadows;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Chunk> chunks;
    Extent extent;
    /// From the origin to the furthest corner of any chunk.
    float radius = 0;
};

} // namespace Platform
