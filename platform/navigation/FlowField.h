#pragma once

#include "platform/navigation/NavGrid.h"

namespace Platform {

/// The shortest ways from everywhere to one goal. It spreads from the goal only as far as it is asked about.
class FlowField {
public:
    /// It has no goal yet.
    explicit FlowField(const NavGrid& a_grid);

    /// `a_goal` is a walkable node.
    void Restart(NavGrid::Node a_goal);
    std::optional<NavGrid::Node> Goal() const { return m_goal; }

    /// A point on the way that can be walked to in a straight line; absent when no way leads to the goal.
    std::optional<Vec2> Waypoint(const NavGrid& a_grid, Vec2 a_from);

private:
    static constexpr std::uint32_t StraightCost = 5;
    static constexpr std::uint32_t DiagonalCost = 7;

    bool SpreadTo(const NavGrid& a_grid, NavGrid::Node a_node);
    NavGrid::Node Downhill(const NavGrid& a_grid, NavGrid::Node a_node) const;
    void Reach(NavGrid::Node a_node, std::uint32_t a_cost);

    std::optional<NavGrid::Node> m_goal;
    std::vector<std::uint32_t> m_costs;
    std::vector<NavGrid::Node> m_reached;
    /// The nodes still to spread from, by their cost: no two of them differ by more than one diagonal step.
    std::array<std::vector<NavGrid::Node>, DiagonalCost + 1> m_front;
    std::size_t m_frontSize = 0;
    std::uint32_t m_frontCost = 0;
};

} // namespace Platform
