#pragma once

#include "framework/core/WithTickingCoroutine.h"
#include "game/flow/pickups/PickupItem.h"

namespace Qelvar {

class PickupsController;

/// Keeps a few pickups of some kinds lying near the leader.
class PickupSpawner : public WithTickingCoroutine {
protected:
    void TickRoutine() override { SpawnPickup(); }
    virtual bool SpawnPickupCondition(PickupItem::EType a_type) const;

    void SpawnPickup();
    std::optional<Vec3> FindSpawnPoint() const;

    Ref<PickupsController> m_controller;

private:
    void OnEnable() override;
    void OnDisable() override { ToggleTickCoroutine(false); }

    std::vector<PickupItem::EType> m_spawnPickups;
    int m_pickupsLimit = 2;
    float m_spawnRadiusAroundThePlayer = 10;
    float m_sqrPickupDistanceMin = 70;

    AUTHORED_FIELDS(PickupSpawner, WithTickingCoroutine, m_spawnPickups, m_pickupsLimit, m_spawnRadiusAroundThePlayer,
                    m_sqrPickupDistanceMin)
};

/// Spawns only while many orbs lie about, and brings a grab-all that was left behind back to the leader.
class PickupSpawner_GrabAllXPSpecific final : public PickupSpawner {
    void TickRoutine() override;
    bool SpawnPickupCondition(PickupItem::EType a_type) const override;

    void MovePickupNearThePlayer();
    bool IsPickupNearThePlayer(Vec3 a_pos) const;

    float m_sqrCheckDistance = 150;
    int m_xpPickupsAmount = 100;

    AUTHORED_FIELDS(PickupSpawner_GrabAllXPSpecific, PickupSpawner, m_sqrCheckDistance, m_xpPickupsAmount)
};

} // namespace Qelvar
