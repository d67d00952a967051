#pragma once

#include "game/combat/projectiles/ProjectileBase.h"

namespace Qelvar {

class DeltaHealth;

/// Flies straight on and damages the units that it meets, until its hits are used up.
class ProjectileBulletLike final : public ProjectileBase {
public:
    void BeginPlay(const BeginPlayData& a_data) override;

    Vec2 Velocity() const { return m_speedVector; }

private:
    void OnAwakeRoutine() override;
    void OnUpdateRoutine(float a_deltaTime) override;
    void OnDamage(float a_damageAmount);

    std::string m_spawnOnDamage;
    Vec2 m_speedVector{0};
    Ref<DeltaHealth> m_deltaHealth;

    AUTHORED_FIELDS(ProjectileBulletLike, ProjectileBase, m_spawnOnDamage)
};

} // namespace Qelvar
