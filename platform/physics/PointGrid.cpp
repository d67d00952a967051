#include "platform/physics/PointGrid.h"

#include <numeric>

namespace Platform {
namespace {

/// Points farther out than this share the cells at the rim.
constexpr float WorldReach = 1000;
constexpr float MaxCellsPerPoint = 8;

} // namespace

void PointGrid::Build(std::span<const Vec2> a_points, float a_cellSize) {
    Rect bounds{Vec2(WorldReach), Vec2(-WorldReach)};
    for (const Vec2& point : a_points) bounds = Joined(bounds, {point, point});
    m_origin = glm::max(bounds.min, -WorldReach);
    const Vec2 size = glm::max(glm::min(bounds.max, WorldReach) - m_origin, a_cellSize);

    const float maxCells = MaxCellsPerPoint * static_cast<float>(a_points.size() + 1);
    m_cellsPerUnit = 1 / std::max(a_cellSize, std::sqrt(size.x * size.y / maxCells));
    m_lastCell = glm::floor(size * m_cellsPerUnit);
    m_columns = static_cast<std::size_t>(m_lastCell.x) + 1;

    m_cellStarts.assign(IndexOf(m_lastCell) + 2, 0);
    m_cellOfPoint.resize(a_points.size());
    for (std::size_t point = 0; point < a_points.size(); ++point) {
        m_cellOfPoint[point] = static_cast<std::uint32_t>(IndexOf(CellOf(a_points[point])));
        ++m_cellStarts[m_cellOfPoint[point]];
    }

    // The sums are the cells' ends; filling each cell from its end leaves them as the starts.
    std::partial_sum(m_cellStarts.begin(), m_cellStarts.end(), m_cellStarts.begin());
    m_sorted.resize(a_points.size());
    for (auto point = static_cast<std::uint32_t>(a_points.size()); point-- > 0;) {
        m_sorted[--m_cellStarts[m_cellOfPoint[point]]] = point;
    }
}

} // namespace Platform
