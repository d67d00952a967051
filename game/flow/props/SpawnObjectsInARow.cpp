/*
 * Spawns copies one at a time along a direction, with a pause after each. BeginPlay stores the
 * settings and starts the task that counts the remaining copies down.
 */
#include "game/flow/props/SpawnObjectsInARow.h"

#include "framework/core/TeamTag.h"
#include "game/flow/statics/Spawning.h"

namespace Qelvar {

REGISTER_COMPONENT(SpawnObjectsInARow)

void SpawnObjectsInARow::BeginPlay(std::string a_spawnMe, int a_amount, float a_step, float a_delay, Vec2 a_direction,
                                   Ref<Object> a_instigator) {
    m_spawnMe = std::move(a_spawnMe);
    m_spawnAmount = m_remainedToSpawn = a_amount;
    m_spawnStep = a_step;
    m_spawnDelay = a_delay;
    m_direction = a_direction;
    m_instigator = a_instigator;
    StartTask(SpawnRow());
}

Task<> SpawnObjectsInARow::SpawnRow() {
    // The instigator is tested before each copy, as it may vanish during a wait; the row then ends
    // early.
    while (m_remainedToSpawn > 0 && m_instigator) {
        // With 3 copies and a step of 2 the direction is scaled by 0, 2 and 4, so the first copy
        // lies at the object itself.
        const Vec2 offset = m_direction * m_spawnStep * static_cast<float>(m_spawnAmount - m_remainedToSpawn);
        const Object* copy = co_await QelvarStatics::SpawnProjectileAsync(
            m_spawnMe, GetTransform().Position() + Vec3(offset, 0), m_instigator);
        --m_remainedToSpawn;
        TeamTagStatics::SetTeamTag(copy, m_instigator.Get());
        co_await Seconds(m_spawnDelay);
    }
}

} // namespace Qelvar
