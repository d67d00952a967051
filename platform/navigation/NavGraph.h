#pragma once

#include "platform/navigation/WayFinder.h"
#include "platform/scene/Component.h"

namespace Platform {

/// The walkable ground of a scene, baked from the colliders on solid layers. Agents use the graph that was enabled
/// last; without one they walk straight. Where walls close a room in, only its inside is walkable.
class NavGraph final : public Component {
public:
    /// Bakes the obstacles as they stand now. A graph that was never scanned does so when it is first used.
    void Rescan();

    /// The nearest walkable node, at the graph's own height.
    Vec3 NearestWalkable(Vec3 a_position);

    WayFinder& Ways();

private:
    void OnEnable() override;

    /// The ground round the object that is covered at least; the graph grows to hold every obstacle.
    Vec2 m_size{130};
    float m_nodeSize = 0.5F;
    /// The free ground round a walkable node. Gaps narrower than about three times this may count as closed.
    float m_clearance = 0.4F;
    std::optional<WayFinder> m_ways;

    AUTHORED_FIELDS(NavGraph, Component, m_size, m_nodeSize, m_clearance)
};

} // namespace Platform
