/*
 * Starts one task for each entry of the shot data, all sharing one random aim point, and each task
 * waits, spawns and launches its own bullet. m_remainedProjectiles counts the tasks still open,
 * and the last to end destroys the object.
 */
#include "game/combat/ability-objects/ProjectilesFiring.h"

#include "framework/core/CustomDestroy.h"
#include "game/combat/projectiles/ProjectileBulletLike.h"
#include "game/flow/statics/Spawning.h"
#include "platform/core/Random.h"

namespace Qelvar {

REGISTER_COMPONENT(ProjectilesFiring)

void ProjectilesFiring::BeginPlay(const ShotData& a_shotData, float a_projectileSpeed, float a_damage) {
    m_projectileSpeed = std::max(a_projectileSpeed, m_minProjectileSpeed);
    m_damage = a_damage;
    // Set before the tasks start, since each of them counts it down.
    m_remainedProjectiles = static_cast<int>(a_shotData.shotDelayAndAngle.size());
    const Vec3 aim(Random::InsideUnitCircle() * 10.0F, 0);
    for (const Vec2& shot : a_shotData.shotDelayAndAngle)
        StartTask(SpawnProjectileTask(a_shotData.projectileId, aim, shot.x, shot.y));
}

Task<> ProjectilesFiring::SpawnProjectileTask(std::string a_projectileId, Vec3 a_aimPos, float a_delay, float a_angle) {
    if (a_delay > 0) co_await Seconds(a_delay);
    // Read after the delay, so a late bullet leaves from where the muzzle is by then.
    const Vec3 position = (m_muzzle ? *m_muzzle : GetTransform()).Position();
    const Object* object =
        co_await QelvarStatics::SpawnProjectileAsync(ProjectileBase::Address(a_projectileId), position, &GetObject());
    if (auto* bullet = object ? object->GetComponent<ProjectileBulletLike>() : nullptr)
        bullet->BeginPlay({a_aimPos, bullet->DirectionTo(a_aimPos, a_angle), m_projectileSpeed, &GetObject(), 1,
                           m_damage, EPayloadFlags::RANGE});
    // Failed spawns count too; otherwise the object would never go.
    if (--m_remainedProjectiles <= 0) ExtensionMethods::CustomDestroy(&GetObject());
}

} // namespace Qelvar
