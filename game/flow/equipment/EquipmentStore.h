#pragma once

#include "framework/items/ItemStore.h"
#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

class Subject;

/// What a unit wears and wields, at most one item of each type, and the attributes that come of it.
class EquipmentStore final : public Component {
public:
    /// After an item was equipped or upgraded.
    Event<const Item&> e_onEquipmentChange;

    /// A squad unit's store is the one that the squad saves. Null gives a new, empty store.
    void BeginPlay(Subject& a_subj, ItemStorePtr a_savedStore);
    void EndPlay() {}

    const ItemStorePtr& Store() const { return m_store; }

    /// The caller takes the item from the player's store, and puts the removed one there. A piece of the type that was
    /// set aside, since the content does not know it, is the one removed, and what stood in for it goes.
    ItemPtr Equip(ItemPtr a_item, ItemPtr& o_removedItem);
    /// Raises no event. Null, with an error logged, when that much is not held.
    ItemPtr Unequip(const Item& a_item);
    void OnItemUpgrade(std::string_view a_type, std::string_view a_id, int a_newLevel);

    std::vector<Item> GetEquippedItems(std::string_view a_type) const;
    /// The store's own entry, or null.
    ItemPtr GetEquippedItem(std::string_view a_type) const;
    ItemPtr GetEquippedItem(EquipmentData::EType a_type) const {
        return GetEquippedItem(EquipmentData::ItemType(a_type));
    }
    /// The id, or empty.
    std::string_view GetEquippedGun(EquipmentData::EType a_gunType) const;

    /// The unit's record, then its bonus items, then its equipment. The first to name an attribute fixes its range.
    std::vector<Attribute> GetCombinedAttributes() const;

private:
    Ref<Subject> m_subject;
    ItemStorePtr m_store = std::make_shared<ItemStore>();

    AUTHORED_FIELDS(EquipmentStore, Component)
};

} // namespace Qelvar
