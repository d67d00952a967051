/*
 * Tops up the pickups near the leader on every tick. SpawnPickup goes through the configured
 * types, asks the virtual condition and then looks for a point; if either fails, that type is left
 * for a later tick. The grab-all kind adds a demand to the condition and, after spawning, moves
 * its distant pickups closer.
 */
#include "game/flow/pickups/PickupSpawner.h"

#include "game/flow/level/ActionGameMode.h"
#include "game/flow/pickups/PickupsController.h"

namespace Qelvar {

REGISTER_COMPONENT(PickupSpawner)
REGISTER_COMPONENT(PickupSpawner_GrabAllXPSpecific)

void PickupSpawner::OnEnable() {
    m_controller = GetComponent<PickupsController>();
    ToggleTickCoroutine(true, 0);
}

bool PickupSpawner::SpawnPickupCondition(PickupItem::EType a_type) const {
    // With a limit of 2 it allows a spawn at 0 or 1 and refuses at 2. The controller is not tested
    // here, since SpawnPickup has done so.
    return m_controller->ItemsAmountByType(a_type) < m_pickupsLimit;
}

void PickupSpawner::SpawnPickup() {
    if (!m_controller) return;
    for (const PickupItem::EType type : m_spawnPickups)
        if (const std::optional<Vec3> point = SpawnPickupCondition(type) ? FindSpawnPoint() : std::nullopt)
            m_controller->SpawnPickupItem(type, std::nullopt, *point);
}

std::optional<Vec3> PickupSpawner::FindSpawnPoint() const {
    Vec3 point;
    // The point is read only after a true result, as it has no value of its own before.
    if (!ActionGameMode::GetPointNearThePlayer(m_spawnRadiusAroundThePlayer, m_sqrPickupDistanceMin, point))
        return std::nullopt;
    return point;
}

void PickupSpawner_GrabAllXPSpecific::TickRoutine() {
    SpawnPickup();
    MovePickupNearThePlayer();
}

bool PickupSpawner_GrabAllXPSpecific::SpawnPickupCondition(PickupItem::EType a_type) const {
    // The comparison is strict: with the default of 100, exactly 100 orbs are not enough and 101
    // are.
    return PickupSpawner::SpawnPickupCondition(a_type) &&
           m_controller->ItemsAmountByType(PickupItem::EType::XP) > m_xpPickupsAmount;
}

void PickupSpawner_GrabAllXPSpecific::MovePickupNearThePlayer() {
    if (!m_controller) return;
    for (const PickupItem* pickup : Live(m_controller->GetItemsByType(PickupItem::EType::ALL_XP_GRAB))) {
        if (IsPickupNearThePlayer(pickup->GetTransform().Position())) continue;
        // Without a free point the pickup stays where it is until the next tick tries again.
        if (const std::optional<Vec3> point = FindSpawnPoint()) pickup->GetTransform().SetPosition(*point);
    }
}

bool PickupSpawner_GrabAllXPSpecific::IsPickupNearThePlayer(Vec3 a_pos) const {
    const Subject* leader = GameMode::Exist() ? GameMode::I().Player() : nullptr;
    // Compares squares, so the default 150 means about 12.2 units. A missing leader counts as not
    // near.
    return leader && SqrLength(leader->GetTransform().Position() - a_pos) < m_sqrCheckDistance;
}

} // namespace Qelvar
