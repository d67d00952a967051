#pragma once

#include "game/combat/guns/ShotData.h"

namespace Qelvar {

class AbilitiesController;
struct AbilityData;

/// On an object that an ability spawns: puts it on the unit's side. The payload's parts from the fourth on are its own.
class InitObjectFromAbility : public Component {
public:
    virtual void BeginPlay(AbilitiesController& a_controller, const AbilityData& a_data);

protected:
    Ref<AbilitiesController> m_controller;

    AUTHORED_FIELDS(InitObjectFromAbility, Component)
};

/// Activates the effects of the fourth part on the ability's unit, and goes.
class EffectsApplierOnSubject final : public InitObjectFromAbility {
public:
    void BeginPlay(AbilitiesController& a_controller, const AbilityData& a_data) override;

    AUTHORED_FIELDS(EffectsApplierOnSubject, InitObjectFromAbility)
};

/// Gives its damage trigger the unit's ranged damage.
class InitObjectFromAbility_Explosion final : public InitObjectFromAbility {
public:
    void BeginPlay(AbilitiesController& a_controller, const AbilityData& a_data) override;

    AUTHORED_FIELDS(InitObjectFromAbility_Explosion, InitObjectFromAbility)
};

/// Starts a ring of bullets: the fourth part is their id, the fifth their number.
class InitObjectFromAbility_ProjectilesFiring final : public InitObjectFromAbility {
public:
    void BeginPlay(AbilitiesController& a_controller, const AbilityData& a_data) override;

private:
    /// Both give way to the unit's own.
    float m_projectileSpeed = 10;
    float m_projectileDamage = 10;
    ShotData m_shotData;

    AUTHORED_FIELDS(InitObjectFromAbility_ProjectilesFiring, InitObjectFromAbility, m_projectileSpeed,
                    m_projectileDamage)
};

} // namespace Qelvar
