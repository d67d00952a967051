#pragma once

#include "game/combat/guns/ShotData.h"

namespace Qelvar {

/// Fires one volley of bullets, turned by a random angle, and goes.
class ProjectilesFiring final : public Component {
public:
    void BeginPlay(const ShotData& a_shotData, float a_projectileSpeed, float a_damage);

private:
    Task<> SpawnProjectileTask(std::string a_projectileId, Vec3 a_aimPos, float a_delay, float a_angle);

    Ref<Transform> m_muzzle;
    /// A lobbing gun's PROJECTILE_SPEED is its seconds of flight, at which a bullet would only creep.
    float m_minProjectileSpeed = 0;
    float m_projectileSpeed = 0;
    float m_damage = 0;
    int m_remainedProjectiles = 0;

    AUTHORED_FIELDS(ProjectilesFiring, Component, m_muzzle, m_minProjectileSpeed)
};

} // namespace Qelvar
