/*
 * OnStart launches a routine that rolls m_applyChance once a round, and a round that succeeds
 * gives the modifier to each perceived enemy with attributes.
 */
#include "game/combat/ability-objects/ApplyAttributeMFOverTimeTrigger.h"

#include "framework/core/TeamTag.h"
#include "game/combat/guns/Perception.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/statics/Chance.h"

namespace Qelvar {

REGISTER_COMPONENT(ApplyAttributeMFOverTimeTrigger)

void ApplyAttributeMFOverTimeTrigger::OnStart() {
    m_perception = GetComponent<Perception>();
    StartRoutine(ApplyRoutine());
}

Task<> ApplyAttributeMFOverTimeTrigger::ApplyRoutine() {
    while (IsActiveAndEnabled()) {
        if (RollFraction(m_applyChance)) ApplyMF();
        // The wait follows a failed roll too, so the chance thins out rounds without shifting
        // them.
        co_await Seconds(m_applyCooldown);
    }
}

void ApplyAttributeMFOverTimeTrigger::ApplyMF() {
    if (!m_perception || !m_perception->HasSeenEnemyLayer()) return;
    for (const Subject* enemy : m_perception->GetEnemySubjects(GetComponent<TeamTag>()))
        if (enemy->Attributes()) enemy->Attributes()->ApplyAttributeModifier(m_applyMe);
    // Raised once a round, not once an enemy.
    e_onApply.Raise();
}

} // namespace Qelvar
