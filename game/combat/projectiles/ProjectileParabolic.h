#pragma once

#include "game/combat/projectiles/ProjectileBase.h"

namespace Qelvar {

/// Flies over an arc to the aim in a fixed time. What it leaves there does the damage.
class ProjectileParabolic final : public ProjectileBase {
public:
    void BeginPlay(const BeginPlayData& a_data) override;

    Vec3 LandingPoint() const { return m_data.aim; }

private:
    void OnUpdateRoutine(float a_deltaTime) override;
    std::vector<Vec3> GetPath(Vec3 a_aim) const;
    Task<> SpawnAimMarker();

    /// The Z of the arc's top; up is negative.
    float m_middlePointHeight = 5;
    bool m_orientTowardTheMoveDirection = false;
    bool m_spawnAimObject = false;
    Vec3 m_prevPos{0};

    AUTHORED_FIELDS(ProjectileParabolic, ProjectileBase, m_middlePointHeight, m_orientTowardTheMoveDirection,
                    m_spawnAimObject)
};

} // namespace Qelvar
