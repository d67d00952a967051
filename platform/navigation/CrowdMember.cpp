#include "platform/navigation/CrowdMember.h"

#include "platform/navigation/NavWorld.h"

namespace Platform {

REGISTER_COMPONENT(CrowdMember)

namespace {

constexpr float MinRadius = 0.01F;
/// Moved this far by something else, a walker forgets the way that it was on.
constexpr float TeleportDistance = 1;

} // namespace

bool CrowdMember::Prepare() {
    const Vec2 position = GetTransform().Position2D();
    if (SqrLength(position - m_walker.position) > TeleportDistance * TeleportDistance) m_walker.secondsToReplan = 0;
    m_walker.position = position;
    m_walker.radius = std::max(m_radius, MinRadius);
    m_walker.priority = m_priority;
    return true;
}

void CrowdMember::OnEnable() {
    EngineState<NavWorld>().Add(*this);
}

void CrowdMember::OnDisable() {
    EngineState<NavWorld>().Remove(*this);
    m_walker.velocity = Vec2(0);
}

} // namespace Platform
