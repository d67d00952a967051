/*
 * Bakes the solid colliders into a grid, on request or at first use, and hands itself to the
 * NavWorld when enabled.
 */
#include "platform/navigation/NavGraph.h"

#include "platform/navigation/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

REGISTER_COMPONENT(NavGraph)

void NavGraph::Rescan() {
    const PhysicsWorld& physics = EngineState<PhysicsWorld>();
    std::vector<Shape> obstacles;
    physics.ForEachCollider(physics.Settings().solid,
                            [&](const Collider& a_obstacle) { obstacles.push_back(a_obstacle.WorldShape()); });
    const Rect area = Shape::Box(GetTransform().Position2D(), glm::abs(m_size)).Bounds();
    // This destroys the previous WayFinder, so references that Ways returned before a rescan are
    // no longer valid.
    m_ways.emplace(NavGrid(area, m_nodeSize, m_clearance, obstacles));
}

Vec3 NavGraph::NearestWalkable(Vec3 a_position) {
    const NavGrid& grid = Ways().Grid();
    // The grid is flat, so the height comes from the object.
    return {grid.PositionOf(grid.NearestWalkable(Vec2(a_position))), GetTransform().Position().z};
}

WayFinder& NavGraph::Ways() {
    if (!m_ways) Rescan();
    return *m_ways;
}

void NavGraph::OnEnable() {
    EngineState<NavWorld>().SetGraph(this);
}

} // namespace Platform
