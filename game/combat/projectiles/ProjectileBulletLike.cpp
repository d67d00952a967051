#include "game/combat/projectiles/ProjectileBulletLike.h"

#include "framework/core/CustomDestroy.h"
#include "game/combat/subjects/DeltaHealth.h"

namespace Qelvar {

REGISTER_COMPONENT(ProjectileBulletLike)

void ProjectileBulletLike::OnAwakeRoutine() {
    m_deltaHealth = GetComponent<DeltaHealth>();
    if (m_deltaHealth) m_deltaHealth->e_onDamage.Add(this, &ProjectileBulletLike::OnDamage);
}

void ProjectileBulletLike::BeginPlay(const BeginPlayData& a_data) {
    ProjectileBase::BeginPlay(a_data);
    m_speedVector = a_data.direction * a_data.speed;
    GetTransform().SetUp({a_data.direction, 0});
    if (!m_deltaHealth) return;
    m_deltaHealth->flags = a_data.payloadFlags;
    m_deltaHealth->delta = -a_data.damage;
}

void ProjectileBulletLike::OnUpdateRoutine(float a_deltaTime) {
    GetTransform().SetPosition2D(GetTransform().Position2D() + m_speedVector * a_deltaTime);
}

void ProjectileBulletLike::OnDamage(float /*a_damageAmount*/) {
    SpawnHere(m_spawnOnDamage);
    // A destroyed object gets no more trigger callbacks, so the last hit is the last even within one step.
    if (--m_data.lives <= 0) ExtensionMethods::CustomDestroy(&GetObject());
}

} // namespace Qelvar
