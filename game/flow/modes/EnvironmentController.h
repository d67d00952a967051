#pragma once

#include "game/Game.h"

namespace Platform {
class NavGraph;
} // namespace Platform

namespace Qelvar {

/// Holds the scene's navigation graph.
class EnvironmentController final : public Component {
public:
    void BeginPlay();
    void EndPlay() {}

    /// The nearest walkable point; without a graph, the position itself.
    Vec3 GetPointOnMesh(Vec3 a_position) const;
    void RecalculateNavigationGraph();

private:
    Ref<NavGraph> m_graph;

    AUTHORED_FIELDS(EnvironmentController, Component)
};

} // namespace Qelvar
