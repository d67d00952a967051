/*
 * Holds what projectiles share: their start data, their side, and the object that they leave
 * behind. BeginPlay copies the instigator's team tag, and SpawnHere later passes that tag and the
 * damage on to the spawned object.
 */
#include "game/combat/projectiles/ProjectileBase.h"

#include "framework/core/Numbers.h"
#include "framework/core/TeamTag.h"
#include "game/combat/subjects/DeltaHealth.h"
#include "game/flow/statics/Spawning.h"

namespace Qelvar {

REGISTER_COMPONENT(ProjectileBase)

void ProjectileBase::BeginPlay(const BeginPlayData& a_data) {
    m_data = a_data;
    TeamTagStatics::SetTeamTag(&GetObject(), m_data.instigator.Get());
}

Vec2 ProjectileBase::DirectionTo(Vec3 a_aim, float a_degrees) const {
    return ExtensionMethods::Rotate(Normalized(Vec2(a_aim) - GetTransform().Position2D()), a_degrees);
}

int ProjectileBase::GetTeamTagId() const {
    const auto* tag = GetComponent<TeamTag>();
    return tag ? tag->teamId : -1;
}

void ProjectileBase::SpawnHere(const std::string& a_address) const {
    if (a_address.empty() || !m_data.instigator) return;
    // Runs on the instigator with copies of address, position, team and data, since this
    // projectile may be in the middle of its own destruction.
    m_data.instigator->StartTask(SpawnTask(a_address, GetTransform().Position(), GetTeamTagId(), m_data));
}

Task<> ProjectileBase::SpawnTask(std::string a_addressablePath, Vec3 a_pos, int a_teamTag, BeginPlayData a_data) {
    const Object* object =
        co_await QelvarStatics::SpawnProjectileAsync(std::move(a_addressablePath), a_pos, a_data.instigator);
    if (!object) co_return;
    if (auto* trigger = object->GetComponent<DeltaHealth>()) {
        // Damage is stored positive and applied as a change of health: 5 becomes -5. An object
        // without this component still gets its team below.
        trigger->delta = -a_data.damage;
        trigger->flags = a_data.payloadFlags;
    }
    TeamTagStatics::SetTeamTag(object, a_teamTag);
}

} // namespace Qelvar
