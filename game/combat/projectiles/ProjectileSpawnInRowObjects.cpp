#include "game/combat/projectiles/ProjectileBase.h"
#include "game/flow/props/SpawnObjectsInARow.h"

namespace Qelvar {

/// Stays where it was fired, and has the row spawner of its object lay a line of objects in the direction of fire.
class ProjectileSpawnInRowObjects final : public ProjectileBase {
public:
    void BeginPlay(const BeginPlayData& a_data) override {
        ProjectileBase::BeginPlay(a_data);
        if (auto* row = GetComponent<SpawnObjectsInARow>())
            row->BeginPlay(m_spawnMe, m_amount, m_step, m_delay, a_data.direction, a_data.instigator);
    }

private:
    std::string m_spawnMe;
    int m_amount = 0;
    float m_delay = 0;
    float m_step = 0;

    AUTHORED_FIELDS(ProjectileSpawnInRowObjects, ProjectileBase, m_spawnMe, m_amount, m_delay, m_step)
};

REGISTER_COMPONENT(ProjectileSpawnInRowObjects)

} // namespace Qelvar
