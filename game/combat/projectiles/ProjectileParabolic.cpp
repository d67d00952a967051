/*
 * Moves a projectile along a three-point path with a tween, and destroys it on arrival, which
 * triggers the spawn on destroy of the base class. The update merely turns it, and an optional
 * marker shows the landing point.
 */
#include "game/combat/projectiles/ProjectileParabolic.h"

#include "framework/core/CustomDestroy.h"
#include "framework/pool/Lifetime.h"
#include "game/flow/statics/Spawning.h"
#include "platform/tween/Tween.h"

namespace Qelvar {

REGISTER_COMPONENT(ProjectileParabolic)

void ProjectileParabolic::BeginPlay(const BeginPlayData& a_data) {
    ProjectileBase::BeginPlay(a_data);
    // Set before the first update, which would otherwise turn the projectile by its distance from
    // the origin.
    m_prevPos = GetTransform().Position();
    if (m_spawnAimObject) StartTask(SpawnAimMarker());
    Tween::Path(GetTransform(), GetPath(a_data.aim), a_data.speed).Ease(EEase::LINEAR).OnComplete([this] {
        ExtensionMethods::CustomDestroy(&GetObject());
    });
}

std::vector<Vec3> ProjectileParabolic::GetPath(Vec3 a_aim) const {
    const Vec3 start = GetTransform().Position();
    // The middle point lies halfway on the ground: from (0, 0, 0) to (10, 0, 0) with a height of
    // -5, it is (5, 0, -5).
    return {start, {Vec2(start + a_aim) / 2.0F, m_middlePointHeight}, a_aim};
}

void ProjectileParabolic::OnUpdateRoutine(float /*a_deltaTime*/) {
    if (!m_orientTowardTheMoveDirection) return;
    const Vec3 position = GetTransform().Position();
    // The exchange yields the previous position and stores the new one, so the difference is this
    // frame's movement.
    GetTransform().SetUp(position - std::exchange(m_prevPos, position));
}

Task<> ProjectileParabolic::SpawnAimMarker() {
    const Object* marker = co_await QelvarStatics::SpawnProjectileAsync(Address("AimPoint"), m_data.aim, &GetObject());
    // The speed is the flight time in seconds here, so the marker gets the same duration as the
    // flight.
    if (auto* lifetime = marker ? marker->GetComponent<Lifetime>() : nullptr) lifetime->lifetime = m_data.speed;
}

} // namespace Qelvar
