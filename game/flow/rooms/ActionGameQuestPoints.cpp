/*
 * Groups child transforms by name and deals them out in rotation.
 */
#include "game/flow/rooms/ActionGameQuestPoints.h"

namespace Qelvar {

REGISTER_COMPONENT(ActionGameQuestPoints)

void ActionGameQuestPoints::InitPoints() {
    // Starting over avoids listing children twice, and also restarts the rotation.
    m_questPoints.clear();
    for (const Object* child : GetObject().Children())
        m_questPoints[child->Name()].all.emplace_back(&child->GetTransform());
}

Transform* ActionGameQuestPoints::GetPoint(std::string_view a_id) {
    const auto found = m_questPoints.find(a_id);
    if (found == m_questPoints.end()) {
        Log::Error("Unable to find quest spawn point: {}", a_id);
        return nullptr;
    }
    Points& points = found->second;
    // A group is created together with its first point, so the divisor is at least 1. Three points
    // go out as 0, 1, 2, 0.
    return points.all[points.next++ % points.all.size()].Get();
}

} // namespace Qelvar
