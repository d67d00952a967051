/*
 * Runs a unit's attacks, from finding a target to dealing damage. A slow coroutine, AimUpdate,
 * picks the nearest living enemy, reloads and switches between melee and ranged weapon, while
 * GunUpdate counts down the cooldown and starts an attack when CanAttack allows it. The attack
 * itself lands in Shot, which runs on the subject's SHOT event, sent either from outside or by
 * AttackRequest when no animation was triggered. Ammunition lives in the unit's attribute set, and
 * m_attacking spans the time from request to shot.
 */
#include "game/combat/guns/Gun.h"

#include "framework/audio/Audio.h"
#include "framework/core/TeamTag.h"
#include "game/combat/guns/Perception.h"
#include "game/combat/projectiles/ProjectileBase.h"
#include "game/combat/subjects/Health.h"
#include "game/flow/statics/AttributeReads.h"
#include "game/flow/statics/Chance.h"
#include "game/flow/statics/Spawning.h"

namespace Qelvar {

REGISTER_COMPONENT(Gun)
REGISTER_COMPONENT(GunSimplified)

namespace {

using EWeapon = EquipmentData::EType;

constexpr float NoDistance = 999999;
constexpr float RangedDrawSeconds = 0.25F;

} // namespace

void Gun::BeginPlay(Subject& a_subject) {
    m_reloadTimer = GetComponent<Timer>();
    m_subject = &a_subject;
    m_attribSet = a_subject.Attributes();
    m_perception = GetObject().GetComponentInChildren<Perception>(ESearch::All);
    m_team = GetComponent<TeamTag>();
    // Only a ranged weapon brings a magazine, but the effects that enlarge one reach every member of the squad.
    if (m_attribSet && !m_attribSet->HasAttribute(EAttributes::AMMO)) m_attribSet->AddAttribute({EAttributes::AMMO});
    SetCurrentGun(a_subject.GetCurrentGun(EWeapon::NONE));
    if (const EquipmentDataPtr ranged = a_subject.GetCurrentGun(EWeapon::GUN_RANGE))
        CurrentShotData = ShotData::Default(ranged->payload);
    // Last, so that setting up the attribute and the first gun does not call the handlers here.
    ToggleSubs(true);
}

void Gun::EndPlay() {
    ToggleSubs(false);
    m_attacking = false;
    StopRoutines();
}

void Gun::ToggleSubs(bool a_on) {
    if (m_reloadTimer) m_reloadTimer->e_onTimerStateChange.Toggle(a_on, this, &Gun::OnReloadTimerStateChange);
    if (m_attribSet) m_attribSet->e_onAttributeChange.Toggle(a_on, this, &Gun::OnAttributeChange);
    if (!m_subject) return;
    m_subject->e_onSomeEvent.Toggle(a_on, this, &Gun::OnSomeEvent);
    m_subject->e_destroyRequest.Toggle(a_on, this, &Gun::OnDestroyRequest);
}

void Gun::OnSomeEvent(Subject& a_subject, ESomeEvents a_eventId) {
    if (a_eventId == ESomeEvents::SHOT) Shot();
    if (a_eventId == ESomeEvents::REVIVE) SetCurrentGun(a_subject.GetCurrentGun(EWeapon::NONE));
}

void Gun::OnDestroyRequest(Subject& /*a_subject*/, Subject::EDestroyReason /*a_reason*/) {
    m_attacking = false;
    // Forgetting the gun lets REVIVE set it again: SetCurrentGun turns down a gun that is already
    // current.
    m_gun = nullptr;
    SetNewAim(nullptr);
}

void Gun::OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& /*a_mf*/) {
    if (a_attrib.id == EAttributes::AMMO) e_onAmmoUpdate.Raise(Ammo());
}

bool Gun::HasAim() const {
    return m_currentAim && m_currentAim->IsAlive();
}

Transform* Gun::Aim() const {
    return m_currentAim ? &m_currentAim->GetTransform() : nullptr;
}

EWeapon Gun::Type() const {
    if (!m_gun) Log::Error("NO GUN PRESENT!");
    return m_gun ? m_gun->type : EWeapon::NONE;
}

bool Gun::MaxAmmo() const {
    const Attribute ammo = QelvarStatics::GetAttribute(m_attribSet.Get(), EAttributes::AMMO);
    return ammo.currentValue >= ammo.maxValue;
}

float Gun::GetMaxRange() const {
    return std::max(GetRange(EWeapon::GUN_RANGE), GetRange(EWeapon::GUN_MELEE));
}

float Gun::GetRange(EWeapon a_gunEquipmentType) const {
    return Value(a_gunEquipmentType == EWeapon::GUN_RANGE ? EAttributes::RANGE : EAttributes::RANGE_MELEE);
}

// Rolls for a critical hit on every call, so call it once a hit. Melee damage 20 plus DAMAGE 5
// gives 25, and a critical hit with CRIT_DAMAGE_MF 150 makes it 37.5. With a factor of 0 the
// damage stays 25, but the CRIT flag is still set.
float Gun::GetDamage(EPayloadFlags& o_payloadFlags) const {
    o_payloadFlags = EPayloadFlags::NONE;
    if (!m_gun) return Value(EAttributes::DAMAGE);
    const float damage =
        Value(HoldsMelee() ? EAttributes::DAMAGE_MELEE : EAttributes::DAMAGE_RANGE) + Value(EAttributes::DAMAGE);
    if (!RollPercent(Value(EAttributes::CRIT_CHANCE))) return damage;
    o_payloadFlags = EPayloadFlags::CRIT;
    const float factor = Value(EAttributes::CRIT_DAMAGE_MF) / 100;
    return factor > 0 ? damage * factor : damage;
}

void Gun::ToggleAimUpdateCoroutine(bool a_on) {
    if (!a_on)
        m_aimUpdateCoroutine.Stop();
    else if (m_aimUpdateCoroutine)
        Log::Error("Coroutine already on...");
    else
        m_aimUpdateCoroutine = StartRoutine(AimUpdate());
}

Task<> Gun::AimUpdate() {
    while (IsActiveAndEnabled()) {
        // Comes first because it also stores the squared distance by which GunSwitchRoutine
        // chooses the weapon.
        SetNewAim(GetNearestEnemyInRange(m_sqrDistanceToTheCurrentAim));
        ReloadIfIdleOrEmpty();
        GunSwitchRoutine();
        co_await Seconds(m_aimUpdateDelayInSec);
    }
}

std::vector<Health*> Gun::GetEnemiesInRange(float a_range) const {
    std::vector<Health*> enemies;
    if (!m_perception) return enemies;
    const Vec3 position = GetTransform().Position();
    for (const Subject* enemy : m_perception->GetEnemySubjects(m_team.Get()))
        if (SqrLength(enemy->GetTransform().Position() - position) <= a_range * a_range && enemy->Alive())
            enemies.push_back(enemy->GetHealth());
    return enemies;
}

// Returns null, with NoDistance, when nobody is in range. On a tie the enemy listed first wins.
Health* Gun::GetNearestEnemyInRange(float& o_sqrDistance) const {
    Health* nearest = nullptr;
    o_sqrDistance = NoDistance;
    for (Health* enemy : GetEnemiesInRange(GetMaxRange())) {
        const float sqrDistance = SqrLength(enemy->GetTransform().Position() - GetTransform().Position());
        if (sqrDistance >= o_sqrDistance) continue;
        o_sqrDistance = sqrDistance;
        nearest = enemy;
    }
    return nearest;
}

void Gun::SetNewAim(Health* a_aim) {
    // The first half covers a target whose reference has become null by itself: both pointers are
    // then null, and only m_hasAim tells that there was an aim to lose.
    const bool changed = (m_hasAim && !a_aim) || a_aim != m_currentAim.Get();
    m_currentAim = a_aim;
    m_hasAim = a_aim != nullptr;
    if (changed) e_onNewAim.Raise(a_aim);
}

void Gun::GunSwitchRoutine() {
    if (!m_currentAim || !m_subject) return;
    // The stored distance is squared: 9 means 3 away, which is beyond a melee range of 2 and calls
    // for the ranged weapon.
    const bool outOfReach = GetRange(EWeapon::GUN_MELEE) < std::sqrt(m_sqrDistanceToTheCurrentAim);
    SetCurrentGun(m_subject->GetCurrentGun(outOfReach ? EWeapon::GUN_RANGE : EWeapon::GUN_MELEE));
}

// Returns false and changes nothing for null or the current gun, so calling it on every aim update
// does not restart the draw time. A real switch replaces whatever cooldown was left.
bool Gun::SetCurrentGun(EquipmentDataPtr a_gun) {
    if (!a_gun || a_gun == m_gun) return false;
    m_gun = std::move(a_gun);
    m_remainedCooldown = HoldsRanged() ? RangedDrawSeconds : 0;
    m_justCooled = false;
    e_onSetCurrentGun.Raise(*m_gun);
    return true;
}

void Gun::GunUpdate(float a_deltaTime) {
    // No attack starts while the game is paused.
    if (a_deltaTime == 0) return;
    if (m_remainedCooldown > 0) {
        m_remainedCooldown -= a_deltaTime;
        m_justCooled = true;
        return;
    }
    // Holds for one frame only, so time spent waiting for a target or ammunition is not counted as
    // lateness.
    const bool justCooled = std::exchange(m_justCooled, false);
    if (!m_hasAim || !CanAttack()) return;
    // How long ago the cooldown ended. With 0.005 s left and frames of 0.02 s, it falls to -0.015,
    // and the next frame finds a lateness of 0.035, which Shot takes off the next cooldown. This
    // keeps the rate of fire independent of the frame rate.
    m_lateness = justCooled ? a_deltaTime - m_remainedCooldown : 0;
    AttackRequest();
}

bool Gun::CanAttack() const {
    const bool loaded = HoldsMelee() || (HoldsRanged() && Ammo() > 0);
    return loaded && m_remainedCooldown <= 0 && !m_attacking && HasAim() && m_subject && m_subject->Alive();
}

void Gun::AttackRequest() {
    if (m_attacking) return;
    if (!m_currentAim) return Log::Error("Trying to attack something that doesn't have the Health component!");
    // Stays set until Shot clears it, so an animation that is still playing cannot be joined by a
    // second attack.
    m_attacking = true;
    using namespace Constants::Animations;
    if (!m_subject->TriggerAnimation(HoldsRanged() ? Parameter_Attack_Ranged : Parameter_Attack_Melee))
        m_subject->SomeEventHappen(ESomeEvents::SHOT);
}

void Gun::Shot() {
    if (m_currentAim && m_gun) {
        if (HoldsMelee()) {
            Swing();
        } else {
            FireVolley();
            // One round for the whole volley, however many projectiles it holds.
            AmmoDelta(-1);
            if (Ammo() <= 0) m_subject->SomeEventHappen(ESomeEvents::AMMO_EMPTY);
            ReloadIfIdleOrEmpty();
        }
        // A cooldown shorter than the lateness is over already, and passes up to a frame of the debt on.
        m_remainedCooldown = std::max(GetShotCooldown() - std::exchange(m_lateness, 0), -Time::Delta());
        // Set here as well, because a cooldown of 0 or less never enters the countdown in
        // GunUpdate, and its debt would be dropped.
        m_justCooled = true;
    }
    // Also reached when the target or gun is gone; otherwise the unit could not attack again.
    m_attacking = false;
}

void Gun::Swing() {
    Audio::PlaySound(Constants::Sound::SWOOSH);
    const Vec2 position = GetTransform().Position2D();
    const Vec2 towardsTarget = m_currentAim->GetTransform().Position2D() - position;
    for (Health* enemy : GetEnemiesInRange(GetRange(EWeapon::GUN_MELEE))) {
        // Keeps the half circle facing the target, less than 90 degrees to either side.
        if (AngleBetween(towardsTarget, enemy->GetTransform().Position2D() - position) >= 90) continue;
        EPayloadFlags flags{};
        const float damage = GetDamage(flags);
        enemy->ApplyDelta(-damage, flags | EPayloadFlags::MELEE);
    }
    SendShotEvent();
}

void Gun::FireVolley() {
    if (!CurrentShotData || !ShotDataStatics::IsValid(CurrentShotData))
        return Log::Error("Unable to spawn invalid shot data!");
    // Taken once, so delayed projectiles fly at the place where the target stood when the volley
    // began.
    const Vec3 aim = m_currentAim->GetTransform().Position();
    for (const Vec2& shot : CurrentShotData->shotDelayAndAngle)
        StartTask(LaunchProjectile(CurrentShotData->projectileId, aim, shot.x, shot.y));
}

// The id and the aim are passed by value because they must outlive the caller while this task
// waits.
Task<> Gun::LaunchProjectile(std::string a_projectileId, Vec3 a_aim, float a_delay, float a_angle) {
    if (a_delay > 0) co_await Seconds(a_delay);
    const Ref<Transform> muzzle = GetMuzzle();
    const Object* object = co_await QelvarStatics::SpawnProjectileAsync(
        ProjectileBase::Address(a_projectileId), muzzle ? muzzle->Position() : GetTransform().Position(), &GetObject());
    if (!object) co_return;
    // The muzzle may have moved while the projectile was being spawned.
    if (muzzle) object->GetTransform().SetPosition(muzzle->Position());
    auto* projectile = object->GetComponent<ProjectileBase>();
    if (!projectile) co_return;

    ProjectileBase::BeginPlayData data;
    data.aim = a_aim;
    data.direction = projectile->DirectionTo(a_aim, a_angle);
    data.speed = GetProjectileSpeed();
    data.instigator = &GetObject();
    // A penetration of 0 gives one life, a penetration of 2 gives three.
    data.lives = RoundToInt(Value(EAttributes::PROJECTILE_PENETRATION)) + 1;
    data.damage = GetDamage(data.payloadFlags);
    // Added after GetDamage, which overwrites the flags it is given.
    data.payloadFlags |= EPayloadFlags::RANGE;
    projectile->BeginPlay(data);
    SendShotEvent();
}

void Gun::ToggleReloading(bool a_on) {
    if (!m_reloadTimer || a_on == m_reloadTimer->IsRunning()) return;
    if (!a_on)
        m_reloadTimer->Stop();
    else if (!MaxAmmo())
        m_reloadTimer->Go(Value(EAttributes::RELOAD_TIME), 0);
}

void Gun::OnReloadTimerStateChange(Timer::ETimerState a_state) {
    // A timer that ends in another state adds no ammunition. When it finishes, a magazine of 12
    // with 5 left gets 7.
    if (a_state != Timer::ETimerState::FINISHED) return;
    AmmoDelta(RoundToInt(QelvarStatics::GetAttribute(m_attribSet.Get(), EAttributes::AMMO).maxValue -
                         static_cast<float>(Ammo())));
}

// The change goes through the attribute set, whose event then brings e_onAmmoUpdate by way of
// OnAttributeChange.
void Gun::AmmoDelta(int a_delta) {
    if (m_attribSet)
        m_attribSet->ApplyAttributeModifier(
            {EAttributes::AMMO, EModifierType::ADD, static_cast<float>(a_delta), EPayloadFlags::OVERFLOW});
}

} // namespace Qelvar
