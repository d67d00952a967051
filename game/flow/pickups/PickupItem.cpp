/*
 * Takes a pickup from lying in a room to being collected. Its collider is off until BeginPlay and
 * goes off again on collection. Pickup lets one call through to the virtual OnPickup, which flies
 * the object to the collector, adds the item on landing and raises e_onDestroyRequest; the
 * listener then calls EndPlay. The grab-all kind has no flight of its own and sends the XP pickups
 * of all rooms to the leader instead.
 */
#include "game/flow/pickups/PickupItem.h"

#include "framework/core/CustomDestroy.h"
#include "framework/core/PunchScale.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace Qelvar {

REGISTER_COMPONENT(PickupItem)
REGISTER_COMPONENT(PickupItem_GrabAllXP)

void PickupItem::OnCreate() {
    m_collider = GetComponent<Collider>();
    if (m_collider) m_collider->SetEnabled(false);
}

void PickupItem::BeginPlay(std::optional<Item> a_item) {
    if (a_item) m_item = std::move(*a_item);
    if (m_collider) m_collider->SetEnabled(true);
    ExtensionMethods::DODefaultPunchScale(&GetTransform(), 0.25F, 0.25F);
}

void PickupItem::Pickup(ItemStorePtr a_store, Transform& a_transform) {
    if (!std::exchange(m_collected, true)) OnPickup(std::move(a_store), a_transform);
}

void PickupItem::EndPlay() {
    ExtensionMethods::CustomDestroy(&GetObject());
}

void PickupItem::OnPickup(ItemStorePtr a_store, Transform& a_moveToMe) {
    constexpr float hop = 0.25F;
    Transform& transform = GetTransform();
    // As a child of the collector the pickup can fly to a local position, so it still arrives if
    // the collector walks on.
    GetObject().SetParent(&a_moveToMe.GetObject());
    if (m_collider) m_collider->SetEnabled(false);
    // The time grows with the square of the distance: with the default values 10 units take 100 /
    // 100 = 1 second, while 20 units would take 4 and are cut to 3.
    const float flight = glm::clamp(SqrLength(a_moveToMe.Position() - transform.Position()) / m_sqrDistanceDivider,
                                    m_minMaxFlyDuration.x, m_minMaxFlyDuration.y);

    RandomStream& random = Random::Cosmetic();
    ExtensionMethods::DODefaultPunchScale(&transform, 0.25F, hop);
    Tween::Rotate(transform, FromEuler(Vec3{random.Range(-180, 180), random.Range(-180, 180), random.Range(-180, 180)}),
                  hop);
    Tween::MoveAxis(transform, 2, -3, hop);
    // The flight waits for the hop to finish, so the two moves don't compete for the position; a
    // flight of 1 second lands after 1.25. The captured pointer keeps the store alive until then.
    Tween::LocalMove(transform, {0, 0, -1}, flight).Delay(hop).Ease(EEase::IN_SINE).OnComplete([this, a_store] {
        if (a_store) a_store->Add(m_item);
        e_onDestroyRequest.Raise(*this);
    });
}

void PickupItem_GrabAllXP::OnPickup(ItemStorePtr /*a_store*/, Transform& /*a_moveToMe*/) {
    if (GameMode::Initialized()) {
        const GameMode& mode = GameMode::I();
        // Orbs already in flight are still listed, but Pickup ignores them. The others only begin
        // their flight here and leave the lists on landing, not during the loop.
        if (const Subject* leader = mode.Player())
            for (const Room* room : mode.RController->Rooms())
                for (PickupItem* orb : Live(room->PController().GetItemsByType(EType::XP)))
                    orb->Pickup(mode.Store, leader->GetTransform());
        GameInstance::HapticPlay();
    }
    e_onDestroyRequest.Raise(*this);
}

} // namespace Qelvar
