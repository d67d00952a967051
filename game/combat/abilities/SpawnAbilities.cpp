/*
 * Two abilities that may spawn an object, one where an enemy died and one at the unit itself.
 * Their constructors split the payload into a condition, a chance and an address. When the
 * condition and the roll pass, a task on the controller creates the object and then hands it the
 * unit and the ability's record. An empty address marks a payload that was not accepted and stops
 * the handlers.
 */
#include "game/combat/abilities/SpawnAbilities.h"

#include "framework/core/Texts.h"
#include "framework/effects/EffectObjectBase.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/combat/ability-objects/InitObjectFromAbility.h"
#include "game/flow/statics/Chance.h"
#include "game/flow/statics/Payloads.h"

namespace Qelvar {

namespace {

/// It runs as the controller's task, so the controller outlives it.
Task<> SpawnTask(AbilitiesController* a_controller, AbilityDataPtr a_data, std::string a_address, Vec3 a_pos) {
    // Creation may take a while, so the task holds its own address, position and share of the
    // record. It does not depend on the dead enemy still existing.
    const Object* object = co_await InstantiateAsync(std::move(a_address), {.position = a_pos, .rotation = NoRotation});
    if (!object) co_return;
    // Both components are optional. The first receives the whole record, because the payload may
    // hold further parts for the object.
    if (auto* init = object->GetComponent<InitObjectFromAbility>()) init->BeginPlay(*a_controller, *a_data);
    if (auto* effect = object->GetComponent<EffectObjectBase>()) effect->BeginPlay(&a_controller->GetObject());
}

} // namespace

AbilitySpawnOnEnemyDead::AbilitySpawnOnEnemyDead(AbilitiesController& a_controller, AbilityDataPtr a_data)
    : AbstractAbility(a_controller, std::move(a_data)) {
    const std::vector<std::string_view> parts = Split(m_data->payload, '|');
    if (parts.size() < 3) return;
    // The named reasons add up to one set of flags; a name that does not parse adds none.
    for (const std::string& name : ExtensionMethods::AsList(parts[0]))
        m_requiredFlags |= ParseEnum<Subject::EDestroyReason>(name).value_or(Subject::EDestroyReason::NONE);
    const std::optional<float> chance = ParseDecimal(parts[1]);
    m_chance = chance.value_or(0);
    // The address is stored only with a readable chance, since the handler takes a filled address
    // as the sign of a usable payload.
    if (chance) m_spawnOnEnemyDead = parts[2];
}

void AbilitySpawnOnEnemyDead::OnEnemyDead(Subject& a_subj, Subject::EDestroyReason a_reason) {
    // Each required flag must be present, and extra ones do no harm: with "MELEE,CRIT", a kill by
    // MELEE alone is refused. If no flags are required, any reason but NONE will do.
    if (a_reason == Subject::EDestroyReason::NONE || m_spawnOnEnemyDead.empty() ||
        (a_reason & m_requiredFlags) != m_requiredFlags)
        return;
    if (RollFraction(m_chance))
        m_controller.StartTask(SpawnTask(&m_controller, m_data, m_spawnOnEnemyDead, a_subj.GetTransform().Position()));
}

AbilitySpawnOnSomeEvent::AbilitySpawnOnSomeEvent(AbilitiesController& a_controller, AbilityDataPtr a_data)
    : AbstractAbility(a_controller, std::move(a_data)) {
    const std::vector<std::string_view> parts = Split(m_data->payload, '|');
    const std::optional<ESomeEvents> event = parts.size() >= 3 ? ParseEnum<ESomeEvents>(Trim(parts[0])) : std::nullopt;
    // The chance is the second part here, not the third as in the effect abilities.
    const std::optional<float> chance = event ? ParseDecimal(parts[1]) : std::nullopt;
    if (!event || !chance) {
        LogBadPayload();
        return;
    }
    // Fields are set only once both values have parsed, so a bad payload leaves the address empty.
    m_eventOfInterest = *event;
    m_chance = *chance;
    m_spawnMePlease = parts[2];
}

void AbilitySpawnOnSomeEvent::OnSomeEvent(ESomeEvents a_event) {
    // The roll comes last, so chance is drawn only for the wanted event.
    if (a_event != m_eventOfInterest || m_spawnMePlease.empty() || !RollFraction(m_chance)) return;
    // The position is read now, so the object appears where the unit stood at the event, even if
    // it moves before creation finishes.
    m_controller.StartTask(SpawnTask(&m_controller, m_data, m_spawnMePlease, m_controller.GetTransform().Position()));
}

} // namespace Qelvar
