#pragma once

#include "game/Game.h"

namespace Qelvar {

/// Lays copies of a template along a line, one after another, on its instigator's side.
class SpawnObjectsInARow final : public Component {
public:
    /// The row stops when the instigator is gone.
    void BeginPlay(std::string a_spawnMe, int a_amount, float a_step, float a_delay, Vec2 a_direction,
                   Ref<Object> a_instigator);

private:
    Task<> SpawnRow();

    float m_spawnDelay = 0;
    float m_spawnStep = 0;
    std::string m_spawnMe;
    int m_spawnAmount = 0;
    Vec2 m_direction{0};
    Ref<Object> m_instigator;
    int m_remainedToSpawn = 0;

    AUTHORED_FIELDS(SpawnObjectsInARow, Component)
};

} // namespace Qelvar
