/*
 * Keeps a room's pickups in lists by type and ends them. Pickups found as children and pickups
 * spawned later are both subscribed to and then listed. When one raises its destroy request, it is
 * unsubscribed, taken off its list, announced as removed and then ended. EndPlay unsubscribes and
 * ends whatever is left, without raising the remove event.
 */
#include "game/flow/pickups/PickupsController.h"

#include "game/flow/rooms/Room.h"

namespace Qelvar {

REGISTER_COMPONENT(PickupsController)

void PickupsController::BeginPlay(Room& a_room) {
    m_room = &a_room;
    InitializePickups();
}

void PickupsController::InitializePickups() {
    for (const Object* child : GetObject().Children()) {
        auto* pickup = child->GetComponent<PickupItem>();
        if (!pickup) {
            Log::Error("There is no pickup component! Please fix it!");
            continue;
        }
        pickup->BeginPlay(std::nullopt);
        TogglePickupTracking(*pickup, true);
        AddPickupItem(*pickup);
    }
}

void PickupsController::EndPlay() {
    // The member is emptied first, so the loop walks a map that nothing else can change, and a
    // query made meanwhile finds no pickups.
    for (const auto& [type, pickups] : std::exchange(m_pickups, {})) {
        for (PickupItem* pickup : Live(pickups)) {
            TogglePickupTracking(*pickup, false);
            pickup->EndPlay();
        }
    }
}

void PickupsController::SpawnPickupItem(PickupItem::EType a_type, std::optional<Item> a_item, Vec3 a_position) {
    // With a limit of 500 a request at exactly 500 still passes and makes 501; the next one is
    // dropped. The count is taken at the request, so spawns still loading are not in it.
    if (a_type == PickupItem::EType::XP && m_xpPickupsLimit > 0 && ItemsAmountByType(a_type) > m_xpPickupsLimit) return;
    StartTask(SpawnTask(a_type, std::move(a_item), a_position));
}

Task<> PickupsController::SpawnTask(PickupItem::EType a_type, std::optional<Item> a_item, Vec3 a_position) {
    // The enum name is the prefab's name, so a new type needs a prefab of the same name in the
    // pickups directory.
    const Object* object =
        co_await InstantiateAsync(Constants::Path::Prefab(Constants::Path::PICKUPS_DIR, EnumName(a_type)),
                                  {&GetObject(), a_position, GetTransform().Rotation()});
    if (!object) co_return;
    auto* pickup = object->GetComponent<PickupItem>();
    if (!pickup) co_return Log::Error("Game object doesn't have pickup component! Please fix it...");
    // Tracked and listed before BeginPlay switches the collider on, so a pickup collected at once
    // is already known to the controller.
    TogglePickupTracking(*pickup, true);
    AddPickupItem(*pickup);
    pickup->BeginPlay(std::move(a_item));
}

const std::vector<Ref<PickupItem>>& PickupsController::GetItemsByType(PickupItem::EType a_type) const {
    // A shared empty list lets the method return a reference for an absent type without inserting
    // an entry. Otherwise the caller gets the live list, which changes as pickups come and go.
    static const std::vector<Ref<PickupItem>> none;
    const auto found = m_pickups.find(a_type);
    return found == m_pickups.end() ? none : found->second;
}

void PickupsController::TogglePickupTracking(PickupItem& a_pickup, bool a_on) {
    a_pickup.e_onDestroyRequest.Toggle(a_on, this, &PickupsController::OnPickupDestroyRequestEvent);
}

void PickupsController::AddPickupItem(PickupItem& a_newPickup) {
    // The list is chosen by the pickup's type field, and RemovePickupItem looks it up the same
    // way, so the type must not change while the pickup is listed.
    std::vector<Ref<PickupItem>>& pickups = m_pickups[a_newPickup.type];
    if (std::ranges::count(pickups, Ref(&a_newPickup)) > 0) return Log::Error("Already has pickup in set!");
    pickups.emplace_back(&a_newPickup);
    e_onPickupAdd.Raise(a_newPickup);
}

void PickupsController::RemovePickupItem(PickupItem& a_pickup) {
    if (std::erase(m_pickups[a_pickup.type], Ref(&a_pickup)) == 0)
        return Log::Error("Unable to remove pickup from the set! There is no pickup in the set.");
    e_onPickupRemove.Raise(a_pickup);
}

void PickupsController::OnPickupDestroyRequestEvent(PickupItem& a_pickup) {
    TogglePickupTracking(a_pickup, false);
    // Removal comes before the end, so listeners of e_onPickupRemove receive a pickup that has not
    // been ended yet.
    RemovePickupItem(a_pickup);
    a_pickup.EndPlay();
}

} // namespace Qelvar
