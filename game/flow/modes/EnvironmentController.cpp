/*
 * Looks up a navigation graph among the children in BeginPlay and forwards queries and rescans to
 * it. Without one, it logs an error and rescans do nothing.
 */
#include "game/flow/modes/EnvironmentController.h"

#include "platform/navigation/NavGraph.h"

namespace Qelvar {

REGISTER_COMPONENT(EnvironmentController)

void EnvironmentController::BeginPlay() {
    m_graph = GetObject().GetComponentInChildren<NavGraph>(ESearch::All);
    if (!m_graph) Log::Error("Unable to find NavGraph component in children!");
}

Vec3 EnvironmentController::GetPointOnMesh(Vec3 a_position) const {
    return m_graph ? m_graph->NearestWalkable(a_position) : a_position;
}

void EnvironmentController::RecalculateNavigationGraph() {
    if (m_graph) m_graph->Rescan();
}

} // namespace Qelvar
