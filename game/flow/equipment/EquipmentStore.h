#pragma once

#include "framework/items/ItemStore.h"
#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

class Subject;

/// What a unit wears and wields, at most one item of each type, and the attributes that come of it.
/// Where a piece of the saved store is set aside, since the content does not know it, the unit wears the start's piece
/// of that type in its place, as good as the player's own. That stand-in is the unit's alone: the store never holds it.
class EquipmentStore final : public Component {
public:
    /// After an item was equipped or upgraded.
    Event<const Item&> e_onEquipmentChange;

    /// A squad unit's store is the one that the squad saves. Null gives a new, empty store.
    void BeginPlay(Subject& a_subj, ItemStorePtr a_savedStore);
    void EndPlay() {}

    const ItemStorePtr& Store() const { return m_store; }

    /// The caller takes the item from the player's store, and puts the removed one there, set aside when
    /// `o_removedIsSetAside` says so. A piece of the type that was set aside is the one removed, and what stood in for
    /// it goes.
    ItemPtr Equip(ItemPtr a_item, ItemPtr& o_removedItem, bool& o_removedIsSetAside);
    ItemPtr Equip(ItemPtr a_item, ItemPtr& o_removedItem);
    /// Raises no event. Null, with an error logged, when that much is not held.
    ItemPtr Unequip(const Item& a_item);
    /// Also for a piece that stands in, which is as good as the player's own of its kind.
    void OnItemUpgrade(std::string_view a_type, std::string_view a_id, int a_newLevel);

    /// What the unit wears: the store's items, then what stands in.
    std::vector<Item> WornItems() const;
    std::vector<Item> GetEquippedItems(std::string_view a_type) const;
    /// The store's own entry, or what stands in; null when there is neither.
    ItemPtr GetEquippedItem(std::string_view a_type) const;
    ItemPtr GetEquippedItem(EquipmentData::EType a_type) const {
        return GetEquippedItem(EquipmentData::ItemType(a_type));
    }
    /// The id, or empty.
    std::string_view GetEquippedGun(EquipmentData::EType a_gunType) const;

    /// The unit's record, then its bonus items, then its equipment. The first to name an attribute fixes its range.
    std::vector<Attribute> GetCombinedAttributes() const;

private:
    void PutOnStandIns();
    ItemPtr StandInFor(std::string_view a_type) const;

    Ref<Subject> m_subject;
    ItemStorePtr m_store = std::make_shared<ItemStore>();
    /// At most one of a type, and only of a type whose piece the store keeps set aside.
    std::vector<ItemPtr> m_standIns;

    AUTHORED_FIELDS(EquipmentStore, Component)
};

} // namespace Qelvar
