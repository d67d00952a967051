#pragma once

#include "framework/items/ItemStore.h"
#include "game/combat/subjects/Subject.h"

namespace Qelvar {

class EnvironmentController;
class Room;

/// Builds the rooms that the mode store lists, and answers for all of them.
class RoomsController final : public Component {
public:
    Event<Subject&, Subject::EDestroyReason> e_onSubjectEndPlay;

    /// Builds one room after another, and rescans the navigation graph after each.
    Task<> BeginPlay(Ref<EnvironmentController> a_envController, ItemStorePtr a_gameModeStore);
    void EndPlay();

    /// Lists one more room in the mode store, and builds it.
    Task<> SpawnRoom(std::string a_roomId);

    /// In the order in which they were built.
    std::vector<Room*> Rooms() const;
    /// Without an id, the first room. Null when there is none.
    Room* GetRoom(std::string_view a_roomId = {}) const;
    /// That of the first room that has one, or null.
    Transform* GetPlayerSpawnPos() const;
    /// Without an id, those of every room.
    std::vector<Subject*> GetSubjectsByType(Subject::EType a_subjectType, std::string_view a_roomId = {}) const;

private:
    Task<> BuildRoom(std::string a_roomId);
    void ToggleSubsToRoomEvents(Room& a_room, bool a_on);
    void OnSubjectEndPlayEvent(Subject& a_subj, Subject::EDestroyReason a_reason) {
        e_onSubjectEndPlay.Raise(a_subj, a_reason);
    }

    Ref<EnvironmentController> m_envController;
    std::vector<Ref<Room>> m_rooms;
    ItemStorePtr m_store;

    AUTHORED_FIELDS(RoomsController, Component)
};

} // namespace Qelvar
