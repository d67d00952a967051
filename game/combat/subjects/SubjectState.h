#pragma once

#include "framework/items/ItemStore.h"
#include "game/Game.h"

namespace Qelvar {

/// A unit as the squad saves it, or one that is about to be spawned. Equality ignores the equipment.
struct SubjectState {
    std::string id;
    float xPos = 0;
    float yPos = 0;
    /// Shared with the living unit.
    ItemStorePtr equipmentStore;
    /// What another version saved with the member.
    UnknownFields unknownFields;

    /// A saved member whose id does not read is given the id of its place.
    static constexpr std::array IdentityFields{std::string_view("id")};

    bool operator==(const SubjectState& a_other) const {
        return id == a_other.id && xPos == a_other.xPos && yPos == a_other.yPos;
    }
    std::size_t Hash() const {
        return static_cast<std::size_t>(RoundToInt(xPos + yPos)) + std::hash<std::string>{}(id);
    }
    std::string ToString() const { return fmt::format("{0}[{1}, {2}]", id, xPos, yPos); }

    RECORD_FIELDS(SubjectState, id, xPos, yPos, equipmentStore)
};

} // namespace Qelvar
