#pragma once

#include "platform/physics/Shape.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

/// Points sorted into square cells, rebuilt for every step. It fits itself to the points, wherever they are.
class PointGrid {
public:
    /// Cells grow beyond `a_cellSize` where the points are few and far apart.
    void Build(std::span<const Vec2> a_points, float a_cellSize);

    /// Calls `a_visit(index)` once for each point in the area, and for some that are near it.
    template <class Visit>
    void ForEachNear(const Rect& a_area, Visit&& a_visit) const {
        ForEachSlotNear(a_area, [&](std::uint32_t a_slot) { a_visit(m_sorted[a_slot]); });
    }

    /// The same visits in the same order, each with the point's slot: its place in `Order()`.
    template <class Visit>
    void ForEachSlotNear(const Rect& a_area, Visit&& a_visit) const {
        const glm::ivec2 first = CellOf(a_area.min);
        const glm::ivec2 last = CellOf(a_area.max);
        for (int row = first.y; row <= last.y; ++row) {
            const std::uint32_t end = m_cellStarts[IndexOf({last.x, row}) + 1];
            for (std::uint32_t at = m_cellStarts[IndexOf({first.x, row})]; at < end; ++at) a_visit(at);
        }
    }

    /// The points' indices, cell by cell.
    std::span<const std::uint32_t> Order() const { return m_sorted; }

private:
    glm::ivec2 CellOf(Vec2 a_point) const {
        // In this order of arguments, min and max turn a NaN into cell 0.
        const Vec2 cell = (a_point - m_origin) * m_cellsPerUnit;
        return {std::min(m_lastCell.x, std::max(0.0F, cell.x)), std::min(m_lastCell.y, std::max(0.0F, cell.y))};
    }
    std::size_t IndexOf(glm::ivec2 a_cell) const {
        return static_cast<std::size_t>(a_cell.y) * m_columns + static_cast<std::size_t>(a_cell.x);
    }

    Vec2 m_origin{0};
    Vec2 m_lastCell{0};
    float m_cellsPerUnit = 1;
    std::size_t m_columns = 1;
    std::vector<std::uint32_t> m_cellStarts{0, 0};
    std::vector<std::uint32_t> m_cellOfPoint;
    std::vector<std::uint32_t> m_sorted;
};

} // namespace Platform
