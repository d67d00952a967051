#pragma once

#include "game/combat/guns/ShotData.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/level/Timer.h"

namespace Corvel {
class TeamTag;
} // namespace Corvel

namespace Qelvar {

class Perception;

/// A unit's weapon logic: it aims at the nearest enemy in range, picks the melee or the ranged weapon by distance,
/// attacks whenever it has cooled down, and reloads. The shot itself waits for the attack's animation.
class Gun : public Component {
public:
    /// Null when the target is lost.
    Event<Health*> e_onNewAim;
    /// After each swing, and after each projectile has left.
    Event<Gun&> e_onShot;
    Event<int> e_onAmmoUpdate;
    Event<const EquipmentData&> e_onSetCurrentGun;

    /// Absent for a unit without a ranged weapon. Abilities add to it.
    std::optional<ShotData> CurrentShotData;

    virtual void BeginPlay(Subject& a_subject);
    virtual void EndPlay();

    /// False for null, and for the weapon that is in hand already.
    bool SetCurrentGun(EquipmentDataPtr a_gun);
    void ToggleAimUpdateCoroutine(bool a_on);
    void AmmoDelta(int a_delta);
    virtual void SendShotEvent() { e_onShot.Raise(*this); }

    /// The target lives.
    bool HasAim() const;
    Transform* Aim() const;
    /// A dead unit holds no weapon.
    bool HasGun() const { return m_gun != nullptr; }
    /// NONE, with an error logged, when no weapon is in hand.
    EquipmentData::EType Type() const;
    int Ammo() const { return RoundToInt(Value(EAttributes::AMMO)); }
    bool MaxAmmo() const;
    bool CanAttack() const;
    bool SpawnProjectileValidation() const { return HasAim(); }
    Timer* ReloadTimer() const { return m_reloadTimer.Get(); }
    Transform* GetMuzzle() const { return m_subject ? m_subject->Muzzle() : nullptr; }
    float GetShotCooldown() const {
        return Value(HoldsMelee() ? EAttributes::MELEE_COOLDOWN : EAttributes::RANGE_COOLDOWN);
    }

    virtual float GetMaxRange() const;
    virtual float GetRange(EquipmentData::EType a_gunEquipmentType) const;
    /// Rolls for a critical hit.
    virtual float GetDamage(EPayloadFlags& o_payloadFlags) const;
    virtual float GetProjectileSpeed() const { return Value(EAttributes::PROJECTILE_SPEED); }

    Health* GetNearestEnemyInRange(float& o_sqrDistance) const;
    std::vector<Health*> GetEnemiesInRange(float a_range) const;

protected:
    virtual void GunUpdate(float a_deltaTime);
    virtual void GunSwitchRoutine();
    virtual void AttackRequest();
    virtual void Shot();
    virtual void ToggleReloading(bool a_on);
    virtual void OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& a_mf);

    bool HoldsMelee() const { return m_gun && m_gun->type == EquipmentData::EType::GUN_MELEE; }
    bool HoldsRanged() const { return m_gun && m_gun->type == EquipmentData::EType::GUN_RANGE; }

private:
    void OnEnable() override { ToggleAimUpdateCoroutine(true); }
    void OnDisable() override { ToggleAimUpdateCoroutine(false); }
    void OnUpdate(float a_deltaTime) override { GunUpdate(a_deltaTime); }

    float Value(EAttributes a_id) const { return m_attribSet ? m_attribSet->GetAttributeValue(a_id) : 0; }
    void ToggleSubs(bool a_on);
    void OnSomeEvent(Subject& a_subject, ESomeEvents a_eventId);
    void OnDestroyRequest(Subject& a_subject, Subject::EDestroyReason a_reason);
    void OnReloadTimerStateChange(Timer::ETimerState a_state);

    Task<> AimUpdate();
    void SetNewAim(Health* a_aim);
    void ReloadIfIdleOrEmpty() { ToggleReloading(!m_hasAim || Ammo() <= 0); }
    void Swing();
    void FireVolley();
    Task<> LaunchProjectile(std::string a_projectileId, Vec3 a_aim, float a_delay, float a_angle);

    float m_remainedCooldown = 0;
    /// How long after the cooldown's end the attack began, in whole frames. The next cooldown is that much shorter, so
    /// that the rate of fire does not depend on the frame rate.
    float m_lateness = 0;
    bool m_justCooled = false;
    bool m_hasAim = false;
    bool m_attacking = false;
    Ref<Health> m_currentAim;
    float m_sqrDistanceToTheCurrentAim = 0;
    float m_aimUpdateDelayInSec = 0.25F;
    EquipmentDataPtr m_gun;
    Ref<Timer> m_reloadTimer;
    Ref<Perception> m_perception;
    Ref<TeamTag> m_team;
    Ref<AttributeSet> m_attribSet;
    Ref<Subject> m_subject;
    TaskHandle m_aimUpdateCoroutine;

    AUTHORED_FIELDS(Gun, Component, m_aimUpdateDelayInSec)
};

/// A gun that keeps the weapon it started with.
class GunSimplified final : public Gun {
    void GunSwitchRoutine() override {}
    void ToggleReloading(bool a_on) override {
        if (HoldsRanged()) Gun::ToggleReloading(a_on);
    }

    AUTHORED_FIELDS(GunSimplified, Gun)
};

} // namespace Qelvar
