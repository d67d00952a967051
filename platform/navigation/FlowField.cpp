/*
 * Spreads costs out from the goal in rising order, then walks downhill along them to pick a
 * waypoint. Costs, queue and front outlive a query, so the next one resumes where the last
 * stopped. Restart has to come first, since it is what queues the goal.
 */
#include "platform/navigation/FlowField.h"

#include <limits>

namespace Platform {
namespace {

constexpr std::uint32_t Unreached = std::numeric_limits<std::uint32_t>::max();
/// A waypoint is the farthest visible one of these numbers of nodes along the way.
constexpr std::array LookAhead{2, 4, 8, 14};

} // namespace

FlowField::FlowField(const NavGrid& a_grid) : m_costs(a_grid.NodeCount(), Unreached) {}

void FlowField::Restart(NavGrid::Node a_goal) {
    for (const NavGrid::Node node : m_reached) m_costs[node] = Unreached;
    m_reached.clear();
    for (auto& nodes : m_front) nodes.clear();
    m_frontSize = 0;
    m_frontCost = 0;
    m_goal = a_goal;
    Reach(a_goal, 0);
}

std::optional<Vec2> FlowField::Waypoint(const NavGrid& a_grid, Vec2 a_from) {
    NavGrid::Node node = a_grid.NearestWalkable(a_from);
    if (!SpreadTo(a_grid, node)) return std::nullopt;

    Vec2 waypoint = a_grid.PositionOf(Downhill(a_grid, node));
    int walked = 0;
    for (const int nodes : LookAhead) {
        for (; walked < nodes; ++walked) node = Downhill(a_grid, node);
        if (!a_grid.IsClear(a_from, a_grid.PositionOf(node))) break;
        waypoint = a_grid.PositionOf(node);
    }
    return waypoint;
}

void FlowField::Reach(NavGrid::Node a_node, std::uint32_t a_cost) {
    if (m_costs[a_node] == Unreached) m_reached.push_back(a_node);
    m_costs[a_node] = a_cost;
    // With the front at 10, new costs are 15 or 17 and go to buckets 7 and 1, never into bucket 2,
    // which is being read meanwhile.
    m_front[a_cost % m_front.size()].push_back(a_node);
    ++m_frontSize;
}

bool FlowField::SpreadTo(const NavGrid& a_grid, NavGrid::Node a_node) {
    // Once the front has come up to the node's cost, no cheaper way to it can turn up.
    for (; m_frontSize > 0 && m_costs[a_node] > m_frontCost; ++m_frontCost) {
        auto& nodes = m_front[m_frontCost % m_front.size()];
        for (const NavGrid::Node node : nodes) {
            // A node reached again more cheaply is still listed under its old cost; that entry is
            // passed over.
            if (m_costs[node] != m_frontCost) continue;
            a_grid.ForEachStep(node, [this](NavGrid::Node a_next, bool a_isDiagonal) {
                const std::uint32_t cost = m_frontCost + (a_isDiagonal ? DiagonalCost : StraightCost);
                if (cost < m_costs[a_next]) Reach(a_next, cost);
            });
        }
        m_frontSize -= nodes.size();
        nodes.clear();
    }
    return m_costs[a_node] != Unreached;
}

NavGrid::Node FlowField::Downhill(const NavGrid& a_grid, NavGrid::Node a_node) const {
    NavGrid::Node downhill = a_node;
    a_grid.ForEachStep(a_node, [&](NavGrid::Node a_next, bool a_isDiagonal) {
        const std::uint32_t step = a_isDiagonal ? DiagonalCost : StraightCost;
        // At the goal, whose cost is 0, no neighbour matches, so longer looks ahead simply stay
        // there.
        if (m_costs[a_next] != Unreached && m_costs[a_next] + step == m_costs[a_node]) downhill = a_next;
    });
    return downhill;
}

} // namespace Platform
