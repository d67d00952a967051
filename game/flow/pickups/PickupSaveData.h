#pragma once

#include "framework/items/Item.h"
#include "game/Game.h"

namespace Qelvar {

/// A pickup as a save would hold it.
struct PickupSaveData {
    std::string id;
    std::optional<Item> item;
    float x = 0;
    float y = 0;
    float rotation = 0;

    RECORD_FIELDS(PickupSaveData, id, item, x, y, rotation)
};

/// A room's pickups as a save would hold them.
struct RoomPickupsSaveData {
    std::vector<PickupSaveData> data;

    bool IsEmpty() const { return data.empty(); }
    void Add(PickupSaveData a_record) { data.push_back(std::move(a_record)); }

    RECORD_FIELDS(RoomPickupsSaveData, data)
};

} // namespace Qelvar
