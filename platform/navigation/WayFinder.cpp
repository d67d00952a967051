#include "platform/navigation/WayFinder.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::size_t FieldCount = 8;
/// How far a goal may be from that of the field that serves it.
constexpr float GoalTolerance = 2;

} // namespace

WayFinder::WayFinder(NavGrid a_grid) : m_grid(std::move(a_grid)), m_fields(FieldCount, FlowField(m_grid)) {}

std::optional<Vec2> WayFinder::Detour(Vec2 a_from, Vec2 a_goal) {
    if (m_grid.IsClear(a_from, a_goal)) return std::nullopt;
    return FieldFor(a_from, a_goal).Waypoint(m_grid, a_from);
}

FlowField& WayFinder::FieldFor(Vec2 a_from, Vec2 a_goal) {
    const NavGrid::Node goal = m_grid.NearestWalkable(a_goal);
    // A walker that is nearly there needs a field that leads to the very spot.
    const float tolerance = std::min(GoalTolerance, glm::distance(a_from, a_goal) * 0.5F);
    auto field = std::ranges::find_if(m_fields, [&](const FlowField& a_field) {
        if (!a_field.Goal()) return false;
        const Vec2 fieldGoal = m_grid.PositionOf(*a_field.Goal());
        return a_field.Goal() == goal ||
               (glm::distance(fieldGoal, a_goal) <= tolerance && m_grid.IsClear(fieldGoal, a_goal));
    });
    if (field == m_fields.end()) {
        field = m_fields.end() - 1;
        field->Restart(goal);
    }
    std::rotate(m_fields.begin(), field, field + 1);
    return m_fields.front();
}

} // namespace Platform
