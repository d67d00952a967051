#pragma once

#include "platform/navigation/CrowdMember.h"

namespace Platform {

/// Walks its object to a destination, round the walls and apart from other agents. It neither turns nor lifts it.
class NavAgent final : public CrowdMember {
public:
    Vec3 Destination() const { return m_destination; }
    /// Cheap enough to renew every frame. One that cannot be stood on leads to the nearest walkable node.
    void SetDestination(Vec3 a_destination) {
        m_destination = a_destination;
        m_hasDestination = true;
    }

    /// It stops this far from the destination, as the crow flies.
    float EndReachedDistance() const { return m_endReachedDistance; }
    void SetEndReachedDistance(float a_distance) { m_endReachedDistance = a_distance; }

    float MaxSpeed() const { return m_maxSpeed; }
    void SetMaxSpeed(float a_speed) { m_maxSpeed = a_speed; }

    /// An agent that cannot move is out of the crowd: it is not shoved and stands in nobody's way.
    bool CanMove() const { return m_canMove; }
    void SetCanMove(bool a_canMove) { m_canMove = a_canMove; }

    /// True from the first step that it takes with a destination.
    bool HasPath() const { return m_walker.hasDestination; }
    /// As of the last step. It stays false while the agent keeps pace with a moving destination.
    bool ReachedDestination() const { return m_walker.arrived; }

private:
    bool Prepare() override;

    Vec3 m_destination{0};
    bool m_hasDestination = false;
    bool m_canMove = true;
    float m_maxSpeed = 3;
    float m_acceleration = 30;
    float m_endReachedDistance = 0.2F;
    /// For followers: the part of its speed that it gains for each unit still to go, up to twice the speed.
    float m_catchUp = 0;

    AUTHORED_FIELDS(NavAgent, CrowdMember, m_canMove, m_maxSpeed, m_acceleration, m_endReachedDistance, m_catchUp)
};

} // namespace Platform
