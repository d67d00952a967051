/*
 * Loads room prefabs one at a time, and keeps those that are complete in a list that the queries
 * walk. BeginPlay builds what the store lists, while SpawnRoom adds an entry and builds it by the
 * same path. Ends of units travel from a room through this component to its own listeners, until
 * EndPlay cuts that link.
 */
#include "game/flow/rooms/RoomsController.h"

#include "game/flow/modes/EnvironmentController.h"
#include "game/flow/rooms/Room.h"

namespace Qelvar {

REGISTER_COMPONENT(RoomsController)

Task<> RoomsController::BeginPlay(Ref<EnvironmentController> a_envController, ItemStorePtr a_gameModeStore) {
    m_envController = a_envController;
    m_store = a_gameModeStore;
    for (const Item& room : m_store->Items(Constants::Item::TYPE_ROOM)) co_await BuildRoom(room.id);
}

void RoomsController::EndPlay() {
    for (Room* room : Rooms()) {
        // Cut before the room ends, so its shutdown is not passed on to listeners here.
        ToggleSubsToRoomEvents(*room, false);
        room->EndPlay();
    }
}

Task<> RoomsController::SpawnRoom(std::string a_roomId) {
    // The store is written before the load, so its list names the room while the prefab is still
    // on its way.
    m_store->Add({Constants::Item::TYPE_ROOM, a_roomId, 1});
    co_await BuildRoom(a_roomId);
}

Task<> RoomsController::BuildRoom(std::string a_roomId) {
    Object* object = co_await InstantiateAsync(Constants::Path::Prefab(Constants::Path::ROOMS_DIR, a_roomId),
                                               {.parent = &GetObject()});
    if (!object) co_return;
    auto* room = object->GetComponent<Room>();
    // Room::BeginPlay uses both controllers unchecked, so a prefab lacking either is destroyed
    // here and never enters the list.
    if (!room || !room->IsComplete()) {
        Log::Error("Something went wrong! Please fix it!");
        object->Destroy();
        co_return;
    }
    m_rooms.emplace_back(room);
    // Listening begins before the room starts, so events it raises while starting are passed on.
    ToggleSubsToRoomEvents(*room, true);
    room->BeginPlay();
    // Comes last, when the new room is in place and started.
    if (m_envController) m_envController->RecalculateNavigationGraph();
}

std::vector<Room*> RoomsController::Rooms() const {
    return Live(m_rooms);
}

Room* RoomsController::GetRoom(std::string_view a_roomId) const {
    // References to destroyed rooms are skipped, so an empty id gives the first room that still
    // exists.
    for (const Ref<Room>& room : m_rooms)
        if (room && (a_roomId.empty() || room->RoomID() == a_roomId)) return room.Get();
    return nullptr;
}

Transform* RoomsController::GetPlayerSpawnPos() const {
    for (const Room* room : Rooms())
        if (Transform* point = room->GetPlayerSpawnPos()) return point;
    return nullptr;
}

std::vector<Subject*> RoomsController::GetSubjectsByType(Subject::EType a_subjectType,
                                                         std::string_view a_roomId) const {
    std::vector<Subject*> all;
    for (const Room* room : Rooms())
        if (a_roomId.empty() || room->RoomID() == a_roomId)
            std::ranges::copy(room->GetSubjectsByType(a_subjectType), std::back_inserter(all));
    return all;
}

void RoomsController::ToggleSubsToRoomEvents(Room& a_room, bool a_on) {
    a_room.e_onSubjectEndPlay.Toggle(a_on, this, &RoomsController::OnSubjectEndPlayEvent);
}

} // namespace Qelvar
