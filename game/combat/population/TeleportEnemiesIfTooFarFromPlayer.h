#pragma once

#include "game/Game.h"

namespace Qelvar {

class SubjectsController;

/// Where enemies come from: a ring around the leader.
struct SpawnRing {
    /// The smallest and the largest distance.
    Vec2 radiusRange{0};
    float minSqrDistance = 0;

    /// Nothing when the nearest walkable point came out too close.
    std::optional<Vec3> PickPoint() const;
};

/// The leash: once a second it puts every enemy that was left behind back on the spawn ring.
class TeleportEnemiesIfTooFarFromPlayer final : public Component {
public:
    void BeginPlay(SubjectsController& a_subjects, SpawnRing a_ring);
    void EndPlay() { StopRoutines(); }

private:
    Task<> Leash();

    float m_limitDstSquare = 625;
    Ref<SubjectsController> m_subjects;
    Ref<Transform> m_playerTransform;
    SpawnRing m_ring;

    AUTHORED_FIELDS(TeleportEnemiesIfTooFarFromPlayer, Component, m_limitDstSquare)
};

} // namespace Qelvar
