#include "platform/navigation/NavGrid.h"

#include <limits>

namespace Platform {
namespace {

/// Distances to obstacles are measured up to here.
constexpr float FarDistance = 4;
constexpr float MinNodeSize = 0.1F;
constexpr float MaxNodesPerSide = 1024;
/// In square units: a closed area smaller than this is a gap between props, not a room.
constexpr float MinRoomArea = 30;
constexpr std::size_t PocketsPerRoom = 4;
/// Walkers come this much of the clearance near to obstacles, so the way between two walkable nodes is always open.
constexpr float Squeeze = 0.8F;
/// Parts of that distance. A line of sight needs a little less, so that a walker sees along the wall that it leans on,
/// and a gap that can be forced less again, so that no walker is lured into one that stops it.
constexpr float SightWidth = 0.98F;
constexpr float ForcedWidth = 0.88F;
constexpr NavGrid::Node NoNode = std::numeric_limits<NavGrid::Node>::max();

/// Free nodes that are connected.
struct Region {
    std::vector<NavGrid::Node> nodes;
    bool isClosed = true;
};

} // namespace

NavGrid::NavGrid(Rect a_area, float a_nodeSize, float a_clearance, std::span<const Shape> a_obstacles)
    : m_nodeSize(std::max(MinNodeSize, a_nodeSize)),
      // With less, two diagonal neighbours could be walkable on either side of a thin wall.
      m_clearance(std::max(m_nodeSize * 0.75F, a_clearance)) {
    for (const Shape& obstacle : a_obstacles) a_area = Joined(a_area, obstacle.Bounds());
    a_area = Grown(a_area, Vec2(m_clearance + 2 * m_nodeSize));
    const Vec2 halfNodes = glm::clamp(glm::ceil(a_area.Size() * 0.5F / m_nodeSize), 1.0F, MaxNodesPerSide / 2);
    m_origin = (glm::round(a_area.Center() / m_nodeSize) - halfNodes) * m_nodeSize;
    m_columns = static_cast<Node>(halfNodes.x) * 2 + 1;
    m_rows = static_cast<Node>(halfNodes.y) * 2 + 1;

    m_distances.assign(std::size_t{m_columns} * m_rows, FarDistance);
    for (const Shape& obstacle : a_obstacles) Stamp(obstacle);
    KeepRooms();
    FindNearestWalkables();
}

Vec2 NavGrid::ToGrid(Vec2 a_point, float a_inset) const {
    // In this order of arguments, min and max turn a NaN into 0.
    const Vec2 at = (a_point - m_origin) / m_nodeSize;
    return {std::min(static_cast<float>(m_columns - 1) - a_inset, std::max(0.0F, at.x)),
            std::min(static_cast<float>(m_rows - 1) - a_inset, std::max(0.0F, at.y))};
}

NavGrid::Node NavGrid::NodeAt(Vec2 a_point) const {
    const glm::uvec2 at(ToGrid(a_point, 0) + 0.5F);
    return at.y * m_columns + at.x;
}

Vec2 NavGrid::PositionOf(Node a_node) const {
    return m_origin + Vec2(a_node % m_columns, a_node / m_columns) * m_nodeSize;
}

bool NavGrid::IsAtRim(Node a_node) const {
    const Node column = a_node % m_columns;
    return column == 0 || column == m_columns - 1 || a_node < m_columns || a_node >= NodeCount() - m_columns;
}

NavGrid::Sample NavGrid::SampleAt(Vec2 a_point) const {
    const Vec2 at = ToGrid(a_point, 0.001F);
    const glm::uvec2 corner(at);
    const Vec2 within = at - Vec2(corner);
    const Node node = corner.y * m_columns + corner.x;
    const Vec2 below{m_distances[node], m_distances[node + 1]};
    const Vec2 above{m_distances[node + m_columns], m_distances[node + m_columns + 1]};
    const Vec2 sides = glm::mix(below, above, within.y);
    const Vec2 rises = above - below;
    return {glm::mix(sides.x, sides.y, within.x), {sides.y - sides.x, glm::mix(rises.x, rises.y, within.x)}};
}

Vec2 NavGrid::NearestStandingPoint(Vec2 a_point) const {
    return SampleAt(a_point).distance >= m_clearance * Squeeze ? a_point : PositionOf(NearestWalkable(a_point));
}

bool NavGrid::IsClear(Vec2 a_from, Vec2 a_to) const {
    const float needed = m_clearance * Squeeze * SightWidth;
    const float length = glm::distance(a_from, a_to);
    for (float walked = 0; walked < length;) {
        const float spare = SampleAt(glm::mix(a_from, a_to, walked / length)).distance - needed;
        if (spare < 0) return false;
        walked += std::max(spare, m_nodeSize * 0.2F);
    }
    return true;
}

Vec2 NavGrid::Slide(Vec2 a_from, Vec2 a_move) const {
    const float radius = m_clearance * Squeeze;
    const float length = glm::length(a_move);
    if (m_distances[NodeAt(a_from)] > length + radius + m_nodeSize) return a_from + a_move;

    Vec2 at = SampleAt(a_from).distance < radius * 0.5F ? PositionOf(NearestWalkable(a_from)) : a_from;
    const int steps = 1 + static_cast<int>(std::min(MaxNodesPerSide, length / (radius * 0.25F)));
    for (int step = 0; step < steps; ++step) {
        Vec2 next = at + a_move / static_cast<float>(steps);
        if (const Sample ground = SampleAt(next); ground.distance < radius) {
            const float steepness = glm::length(ground.slope);
            if (steepness > 0) next += ground.slope * ((radius - ground.distance) / steepness);
            const float room = SampleAt(next).distance;
            if (room < radius * ForcedWidth && room <= SampleAt(at).distance) break;
        }
        at = next;
    }
    return at;
}

void NavGrid::Stamp(const Shape& a_obstacle) {
    const Rect reach = Grown(a_obstacle.Bounds(), Vec2(FarDistance));
    const glm::uvec2 first(ToGrid(reach.min, 0));
    const glm::uvec2 last(ToGrid(reach.max, 0));
    for (Node row = first.y; row <= last.y; ++row) {
        for (Node column = first.x; column <= last.x; ++column) {
            float& distance = m_distances[row * m_columns + column];
            distance = std::min(distance, a_obstacle.Distance(m_origin + Vec2(column, row) * m_nodeSize));
        }
    }
}

void NavGrid::KeepRooms() {
    std::vector<Region> regions;
    std::vector<bool> seen(NodeCount());
    const auto claim = [&](Node a_node) {
        if (seen[a_node] || m_distances[a_node] < m_clearance) return false;
        return static_cast<bool>(seen[a_node] = true);
    };
    std::size_t largestRoom = 0;
    for (Node seed = 0; seed < NodeCount(); ++seed) {
        if (IsAtRim(seed) || !claim(seed)) continue;
        Region& region = regions.emplace_back(Region{{seed}});
        for (std::size_t next = 0; next < region.nodes.size(); ++next) {
            for (const Node neighbour : SidesOf(region.nodes[next])) {
                if (IsAtRim(neighbour)) {
                    region.isClosed = false;
                } else if (claim(neighbour)) {
                    region.nodes.push_back(neighbour);
                }
            }
        }
        if (region.isClosed) largestRoom = std::max(largestRoom, region.nodes.size());
    }

    const bool hasRoom = static_cast<float>(largestRoom) * m_nodeSize * m_nodeSize >= MinRoomArea;
    m_nearestWalkable.assign(NodeCount(), NoNode);
    for (const Region& region : regions) {
        if (region.isClosed != hasRoom) continue;
        if (hasRoom && region.nodes.size() * PocketsPerRoom < largestRoom) continue;
        for (const Node node : region.nodes) m_nearestWalkable[node] = node;
        m_hasWalkable = true;
    }
}

void NavGrid::FindNearestWalkables() {
    // Two passes, each handing the nearest node found so far on to the nodes that come later.
    const auto offer = [this](glm::ivec2 a_to, glm::ivec2 a_from) {
        if (static_cast<Node>(a_from.x) >= m_columns || static_cast<Node>(a_from.y) >= m_rows) return;
        const Node to = static_cast<Node>(a_to.y) * m_columns + static_cast<Node>(a_to.x);
        const Node offered = m_nearestWalkable[static_cast<Node>(a_from.y) * m_columns + static_cast<Node>(a_from.x)];
        Node& nearest = m_nearestWalkable[to];
        if (nearest == to || offered == NoNode || offered == nearest) return;
        const Vec2 here = PositionOf(to);
        if (nearest == NoNode || glm::distance(here, PositionOf(offered)) < glm::distance(here, PositionOf(nearest))) {
            nearest = offered;
        }
    };
    const glm::ivec2 last(m_columns - 1, m_rows - 1);
    for (const int way : {1, -1}) {
        for (int count = 0; count <= last.y; ++count) {
            const int row = way > 0 ? count : last.y - count;
            for (int column = 0; column <= last.x; ++column) {
                offer({column, row}, {column, row - way});
                offer({column, row}, {column - 1, row});
            }
            for (int column = last.x; column >= 0; --column) offer({column, row}, {column + 1, row});
        }
    }

    for (Node node = 0; node < NodeCount(); ++node) {
        Node& nearest = m_nearestWalkable[node];
        if (nearest == NoNode) nearest = node;
        if (nearest == node) continue;
        // Ground that is free but out of reach becomes as solid as the obstacles that cut it off.
        const float away = glm::distance(PositionOf(node), PositionOf(nearest));
        if (m_distances[node] >= m_clearance || away > m_clearance + m_nodeSize) {
            m_distances[node] = std::min(m_distances[node], 0.0F);
        }
    }
}

} // namespace Platform
