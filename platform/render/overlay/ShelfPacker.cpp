/*
 * Puts each rectangle on the lowest shelf that can hold it, and opens a new shelf above the last
 * when that would waste too much height.
 */
#include "platform/render/overlay/ShelfPacker.h"

#include <utility>

namespace Platform {

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 a_size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        const bool fits = shelf.height >= a_size.y && shelf.used + a_size.x <= m_side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int top = m_shelves.empty() ? 0 : m_shelves.back().bottom + m_shelves.back().height;
    // A height of 20 accepts shelves up to 30. A taller one still serves when no new shelf fits.
    const bool wastesTooMuch = !best || best->height > a_size.y * 3 / 2;
    if (wastesTooMuch && top + a_size.y <= m_side && a_size.x <= m_side) {
        best = &m_shelves.emplace_back(Shelf{top, a_size.y, 0});
    }
    if (!best) return std::nullopt;
    return glm::ivec2(std::exchange(best->used, best->used + a_size.x), best->bottom);
}

} // namespace Platform
