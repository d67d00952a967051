/*
 * Prepares objects spawned by an ability, each from the ability's controller and its data. The
 * base BeginPlay stores the controller and copies the team, and each override calls it first and
 * then adds its own step. Two of them read further parts of the payload, which is split at '|' and
 * counted from index 0.
 */
#include "game/combat/ability-objects/InitObjectFromAbility.h"

#include "framework/core/CustomDestroy.h"
#include "framework/core/TeamTag.h"
#include "framework/core/Texts.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/combat/ability-objects/ProjectilesFiring.h"
#include "game/combat/subjects/DeltaHealth.h"

namespace Qelvar {

REGISTER_COMPONENT(InitObjectFromAbility)
REGISTER_COMPONENT(EffectsApplierOnSubject)
REGISTER_COMPONENT(InitObjectFromAbility_Explosion)
REGISTER_COMPONENT(InitObjectFromAbility_ProjectilesFiring)

void InitObjectFromAbility::BeginPlay(AbilitiesController& a_controller, const AbilityData& /*a_data*/) {
    m_controller = &a_controller;
    TeamTagStatics::SetTeamTag(&GetObject(), &a_controller.GetObject());
}

void EffectsApplierOnSubject::BeginPlay(AbilitiesController& a_controller, const AbilityData& a_data) {
    InitObjectFromAbility::BeginPlay(a_controller, a_data);
    // The effect ids sit at index 3, so at least four parts are needed; with fewer, nothing is
    // activated and the object still goes.
    if (const std::vector<std::string_view> parts = Split(a_data.payload, '|'); parts.size() > 3)
        for (const std::string& id : ExtensionMethods::AsList(parts[3])) a_controller.ActivateEffect(id);
    ExtensionMethods::CustomDestroy(&GetObject());
}

void InitObjectFromAbility_Explosion::BeginPlay(AbilitiesController& a_controller, const AbilityData& a_data) {
    InitObjectFromAbility::BeginPlay(a_controller, a_data);
    auto* trigger = GetComponent<DeltaHealth>();
    // Negative, because the delta is added to health.
    if (trigger && a_controller.Subj()) trigger->delta = -a_controller.Subj()->Value(EAttributes::DAMAGE_RANGE);
}

void InitObjectFromAbility_ProjectilesFiring::BeginPlay(AbilitiesController& a_controller, const AbilityData& a_data) {
    InitObjectFromAbility::BeginPlay(a_controller, a_data);
    const std::vector<std::string_view> parts = Split(a_data.payload, '|');
    const std::optional<int> number = parts.size() >= 5 ? ParseInt(parts[4]) : std::nullopt;
    if (!number) return;
    // At least 1, which also keeps the division below from dividing by zero.
    const int count = std::max(*number, 1);
    // Whole degrees: 8 bullets stand 45 apart, while 7 stand 51 apart, the last at 306, which
    // leaves a gap of 54 before the first.
    const int step = 360 / count;
    m_shotData = {std::string(parts[3])};
    for (int i = 0; i < count; ++i) m_shotData.shotDelayAndAngle.emplace_back(0, i * step);

    auto* firing = GetComponent<ProjectilesFiring>();
    if (!firing) return Log::Error("There is no ProjectileFiring component present! Please fix it!");
    // Without a unit the authored speed and damage stay in force.
    if (const Subject* unit = a_controller.Subj()) {
        m_projectileSpeed = unit->Value(EAttributes::PROJECTILE_SPEED);
        m_projectileDamage = unit->Value(EAttributes::DAMAGE_RANGE);
    }
    firing->BeginPlay(m_shotData, m_projectileSpeed, m_projectileDamage);
}

} // namespace Qelvar
