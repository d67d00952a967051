#pragma once

#include "platform/physics/Shape.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

/// The ground as square nodes, each knowing how far it is from the nearest obstacle.
///
/// Where obstacles close a room in, only its inside is walkable: neither the land beyond its walls nor a pocket much
/// smaller than the room. The nodes at the rim are never walkable, so every walkable node has eight neighbours.
class NavGrid {
public:
    using Node = std::uint32_t;

    /// The grid covers `a_area` and every obstacle. A walkable node has `a_clearance` of free ground around it.
    NavGrid(Rect a_area, float a_nodeSize, float a_clearance, std::span<const Shape> a_obstacles);

    std::size_t NodeCount() const { return m_distances.size(); }
    /// The nearest node, also for a point off the grid.
    Node NodeAt(Vec2 a_point) const;
    Vec2 PositionOf(Node a_node) const;
    bool IsWalkable(Node a_node) const { return m_nearestWalkable[a_node] == a_node && m_hasWalkable; }

    /// Calls `a_visit(neighbour, is diagonal)` for each step that can be taken from a walkable node.
    template <class Visit>
    void ForEachStep(Node a_node, Visit&& a_visit) const {
        for (const Node side : SidesOf(a_node))
            if (IsWalkable(side)) a_visit(side, false);
        for (const Node row : {a_node - m_columns, a_node + m_columns}) {
            for (const Node column : {a_node - 1, a_node + 1}) {
                // Between two blocked nodes the gap may be too narrow.
                const Node corner = row + column - a_node;
                if (IsWalkable(corner) && (IsWalkable(row) || IsWalkable(column))) a_visit(corner, true);
            }
        }
    }

    bool HasWalkable() const { return m_hasWalkable; }
    Node NearestWalkable(Vec2 a_point) const { return m_nearestWalkable[NodeAt(a_point)]; }
    /// The point itself when there is room to stand on it, else the nearest walkable node.
    Vec2 NearestStandingPoint(Vec2 a_point) const;

    /// Whether a walker gets from one point to the other in a straight line.
    bool IsClear(Vec2 a_from, Vec2 a_to) const;
    /// Where a move ends that slides along the obstacles. A walker that starts inside one is put next to it.
    Vec2 Slide(Vec2 a_from, Vec2 a_move) const;

private:
    /// The distance to the nearest obstacle between the nodes, and the direction in which it grows.
    struct Sample {
        float distance;
        Vec2 slope;
    };

    Sample SampleAt(Vec2 a_point) const;
    Vec2 ToGrid(Vec2 a_point, float a_inset) const;
    bool IsAtRim(Node a_node) const;
    std::array<Node, 4> SidesOf(Node a_node) const {
        return {a_node - 1, a_node + 1, a_node - m_columns, a_node + m_columns};
    }

    void Stamp(const Shape& a_obstacle);
    void KeepRooms();
    void FindNearestWalkables();

    Vec2 m_origin{0};
    float m_nodeSize;
    float m_clearance;
    Node m_columns = 0;
    Node m_rows = 0;
    bool m_hasWalkable = false;
    std::vector<float> m_distances;
    std::vector<Node> m_nearestWalkable;
};

} // namespace Platform
