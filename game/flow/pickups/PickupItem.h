#pragma once

#include "framework/items/ItemStore.h"
#include "game/Game.h"

namespace Qelvar {

/// Something lying in a room that flies to whoever collects it and then adds its item to a store.
class PickupItem : public Component {
public:
    /// The name selects the template.
    enum class EType { NONE, XP, ALL_XP_GRAB };
    NESTED_ENUM_NAMES(EType, NONE, XP, ALL_XP_GRAB)

    /// Asks the owning controller to remove and end it.
    Event<PickupItem&> e_onDestroyRequest;
    EType type = EType::NONE;

    /// Without an item it keeps the template's.
    virtual void BeginPlay(std::optional<Item> a_item);
    /// Only the first call counts.
    virtual void Pickup(ItemStorePtr a_store, Transform& a_transform);
    virtual void EndPlay();

    bool IsCollected() const { return m_collected; }

protected:
    virtual void OnPickup(ItemStorePtr a_store, Transform& a_moveToMe);

private:
    void OnCreate() override;

    Item m_item;
    /// Squared distance for each second of flight.
    float m_sqrDistanceDivider = 100;
    Vec2 m_minMaxFlyDuration{0.25F, 3};
    Ref<Collider> m_collider;
    bool m_collected = false;

    AUTHORED_FIELDS(PickupItem, Component, type, m_item, m_sqrDistanceDivider, m_minMaxFlyDuration)
};

/// Pulls every experience orb of every room to the leader.
class PickupItem_GrabAllXP final : public PickupItem {
    void OnPickup(ItemStorePtr a_store, Transform& a_moveToMe) override;

    AUTHORED_FIELDS(PickupItem_GrabAllXP, PickupItem)
};

} // namespace Qelvar
