#pragma once

#include "game/flow/pickups/PickupItem.h"

#include <map>

namespace Qelvar {

class Room;

/// A room's pickups: those placed as its children and those spawned later.
class PickupsController final : public Component {
public:
    Event<PickupItem&> e_onPickupAdd;
    Event<PickupItem&> e_onPickupRemove;

    void BeginPlay(Room& a_room);
    void EndPlay();

    /// It appears in the next frame. An orb is dropped while more than the limit lie in the room.
    void SpawnPickupItem(PickupItem::EType a_type, std::optional<Item> a_item, Vec3 a_position);

    /// Both count those that are in flight.
    int ItemsAmountByType(PickupItem::EType a_type) const { return static_cast<int>(GetItemsByType(a_type).size()); }
    const std::vector<Ref<PickupItem>>& GetItemsByType(PickupItem::EType a_type) const;

private:
    void InitializePickups();
    Task<> SpawnTask(PickupItem::EType a_type, std::optional<Item> a_item, Vec3 a_position);
    void TogglePickupTracking(PickupItem& a_pickup, bool a_on);
    void AddPickupItem(PickupItem& a_newPickup);
    void RemovePickupItem(PickupItem& a_pickup);
    void OnPickupDestroyRequestEvent(PickupItem& a_pickup);

    Ref<Room> m_room;
    /// No limit with 0 or less.
    int m_xpPickupsLimit = 500;
    std::map<PickupItem::EType, std::vector<Ref<PickupItem>>> m_pickups;

    AUTHORED_FIELDS(PickupsController, Component, m_xpPickupsLimit)
};

} // namespace Qelvar
