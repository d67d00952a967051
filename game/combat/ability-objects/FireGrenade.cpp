#include "game/combat/ability-objects/EffectObjectBaseAttributesListener.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/projectiles/ProjectileParabolic.h"
#include "game/combat/subjects/DeltaHealth.h"
#include "game/flow/level/ActionGameMode.h"

namespace Qelvar {

/// A grenade that a unit lobs at its target or, without one, somewhere near. What it leaves there does the damage.
class FireGrenade final : public EffectObjectBaseAttributesListener {
public:
    void BeginPlay(Ref<Object> a_instigator) override {
        GetTransform().SetPosition(GetTransform().Position() + m_initialPosOffset);
        EffectObjectBaseAttributesListener::BeginPlay(a_instigator);
        RefreshDamage();
        auto* projectile = GetComponent<ProjectileParabolic>();
        if (!m_subj || !projectile) return;
        const Vec3 target = Target();
        const Vec2 direction(Normalized(target - m_subj->GetTransform().Position()));
        projectile->BeginPlay(
            {target + m_aimOffset, direction, m_speed, a_instigator, 1, Value(EAttributes::DAMAGE_RANGE), m_flags});
    }

private:
    Vec3 Target() const {
        if (const Gun* gun = m_subj->MyGun(); gun && gun->HasAim()) return gun->Aim()->Position();
        Vec3 point;
        return ActionGameMode::GetPointNearThePlayer(10, 5, point) ? point : m_subj->GetTransform().Position();
    }

    void OnAttributeChangeEvent(Subject& /*a_subj*/, const Attribute& a_attrib,
                                const AttributeModifier& /*a_mf*/) override {
        if (a_attrib.id == EAttributes::DAMAGE_RANGE) RefreshDamage();
    }

    /// The delta is positive, so a grenade's own trigger must touch no unit: it would heal.
    void RefreshDamage() const {
        JoinTeam(GetObject());
        if (auto* trigger = GetComponent<DeltaHealth>()) trigger->delta = Value(EAttributes::DAMAGE_RANGE);
    }

    Vec3 m_initialPosOffset{0};
    Vec3 m_aimOffset{0};
    /// Seconds of flight.
    float m_speed = 1;
    EPayloadFlags m_flags = EPayloadFlags::NONE;

    AUTHORED_FIELDS(FireGrenade, EffectObjectBaseAttributesListener, m_initialPosOffset, m_aimOffset, m_speed, m_flags)
};

REGISTER_COMPONENT(FireGrenade)

} // namespace Qelvar
