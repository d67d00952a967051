/*
 * Copies the agent's settings into its walker before a step, then leaves position, radius and
 * priority to the base class.
 */
#include "platform/navigation/NavAgent.h"

namespace Platform {

REGISTER_COMPONENT(NavAgent)

bool NavAgent::Prepare() {
    if (!m_canMove) {
        // Otherwise it would resume at its old speed.
        m_walker.velocity = Vec2(0);
        return false;
    }
    m_walker.walks = true;
    m_walker.destination = Vec2(m_destination);
    m_walker.hasDestination = m_hasDestination;
    m_walker.maxSpeed = std::max(m_maxSpeed, 0.0F);
    m_walker.acceleration = std::max(m_acceleration, 0.0F);
    m_walker.stopDistance = m_endReachedDistance;
    m_walker.catchUp = m_catchUp;
    return CrowdMember::Prepare();
}

} // namespace Platform
