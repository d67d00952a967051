#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

/// Hands out rectangles of a square atlas page, in rows of like height.
class ShelfPacker {
public:
    explicit ShelfPacker(int a_side) : m_side(a_side) {}

    /// The lower left corner of a free rectangle; nothing when the page has no room for it.
    std::optional<glm::ivec2> Take(glm::ivec2 a_size);

private:
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    int m_side;
    std::vector<Shelf> m_shelves;
};

} // namespace Platform
