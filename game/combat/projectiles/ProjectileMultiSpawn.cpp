/*
 * Acts as an invisible launcher: it finds the instigator's gun, sends out its children in a timed
 * task, and then destroys itself. Each child is loaded at the muzzle and started with this
 * projectile's own data, except for a scattered aim.
 */
#include "framework/core/CustomDestroy.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/projectiles/ProjectileParabolic.h"
#include "game/flow/statics/Chance.h"
#include "game/flow/statics/Spawning.h"

namespace Qelvar {

/// Lobs several projectiles from its instigator's gun, one after another, at random points around the aim.
class ProjectileMultiSpawn final : public ProjectileBase {
public:
    void BeginPlay(const BeginPlayData& a_data) override {
        ProjectileBase::BeginPlay(a_data);
        m_originalAim = a_data.aim;
        m_insigatorGun = a_data.instigator ? a_data.instigator->GetComponent<Gun>() : nullptr;
        if (!m_insigatorGun) return Log::Error("Unable to get instigator gun component!");
        StartTask(LaunchChildren());
    }

private:
    Task<> LaunchChildren() {
        for (int i = 0; i < m_spawnAmount; ++i) {
            // The wait comes before each shot. With 5 shots and 0.1 seconds, the first leaves
            // after 0.1 seconds and the last after 0.5, plus the time that loading takes.
            co_await Seconds(m_spawnDelayInSeconds);
            // The gun may have gone during the wait; the loop then ends early and the launcher is
            // still destroyed below.
            if (!m_insigatorGun) break;
            const Transform* muzzle = m_insigatorGun->GetMuzzle();
            const Vec3 position = (muzzle ? *muzzle : GetTransform()).Position();
            if (Object* child =
                    co_await QelvarStatics::SpawnProjectileAsync(Address(m_spawnMePlease), position, &GetObject()))
                Launch(*child);
        }
        ExtensionMethods::CustomDestroy(&GetObject());
    }

    // Checks the gun again, because loading the child took time as well. A child that can't be
    // launched, for want of a gun or of the parabolic component, is destroyed and not left lying
    // at the muzzle.
    void Launch(Object& a_child) {
        auto* projectile = a_child.GetComponent<ProjectileParabolic>();
        if (!projectile || !m_insigatorGun) return ExtensionMethods::CustomDestroy(&a_child);
        const Vec2 direction = RandomDirection();
        // Scatters around the stored original, since m_data.aim is overwritten for each child;
        // adding to it instead would let the aim wander from shot to shot.
        m_data.aim = m_originalAim + Vec3(direction * Random::Range(0.0F, m_spreadRadius), 0);
        projectile->BeginPlay(m_data);
        m_insigatorGun->SendShotEvent();
    }

    float m_spreadRadius = 5;
    /// A projectile's id.
    std::string m_spawnMePlease;
    int m_spawnAmount = 5;
    float m_spawnDelayInSeconds = 0.1F;
    Vec3 m_originalAim{0};
    Ref<Gun> m_insigatorGun;

    AUTHORED_FIELDS(ProjectileMultiSpawn, ProjectileBase, m_spreadRadius, m_spawnMePlease, m_spawnAmount,
                    m_spawnDelayInSeconds)
};

REGISTER_COMPONENT(ProjectileMultiSpawn)

} // namespace Qelvar
