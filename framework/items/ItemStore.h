#pragma once

#include "framework/items/Item.h"

namespace Corvel {

/// Items by type and id, in the order in which they first came, with an event for every change.
/// Amounts stop at the limits of 32 bits. A listener may change the store.
/// An entry set aside is out of play but stays in the record, written back in its saved place.
class ItemStore {
public:
    using ItemsById = OrderedMap<std::string, ItemPtr>;

    /// The stored entry, the amount asked for (negative for a removal, whatever clamping made of it), and whether the
    /// entry is new.
    using OnItemChanged = Event<const Item&, int, bool>;
    OnItemChanged e_onItemChange;

    /// Absent until the first add, and then saved as an empty table. No entry is null.
    std::optional<OrderedMap<std::string, ItemsById>> Data;
    /// What another version saved with the store.
    UnknownFields unknownFields;

    /// A saved store without its table holds nothing.
    static constexpr std::array RequiredFields{std::string_view("Data")};

    ItemStore() = default;
    /// A copy has entries of its own, and no listeners.
    ItemStore(const ItemStore& a_other);
    ItemStore& operator=(const ItemStore&) = delete;

    /// An entry that exists only gains the amount, and keeps its `max`. One set aside gains it out of play, with no
    /// event.
    void Add(const Item& a_addMe, bool a_clampMax = false);
    void Add(const std::vector<Item>& a_items, bool a_clampMax = false);

    /// False, with nothing changed, unless at least that amount is held.
    bool Remove(std::string_view a_type, std::string_view a_id, int a_amount, bool a_removeIfZero);
    bool Remove(const Item& a_item, bool a_removeIfZero);
    /// Stops at the first removal that fails; those before it stay done.
    bool Remove(const std::vector<Item>& a_toRemove, bool a_removeIfZero);
    /// Raises no event, and keeps what was set aside.
    void Clear();

    /// Takes the entry of that type and id out of play, or keeps this one out of play, for the record alone. One of
    /// that type and id that is set aside already gains the amount, and keeps its `max`, as `Add` would. Raises no
    /// event.
    void SetAside(const Item& a_item);
    /// In saved order.
    const std::vector<Item>& SetAsideItems() const { return m_setAside; }
    /// The first entry of the type that was set aside, which leaves the record for the caller to keep.
    std::optional<Item> TakeSetAside(std::string_view a_type);

    /// The live entries of a type, or null. Good only until the store next gains or drops an entry.
    const ItemsById* Get(std::string_view a_type) const;
    /// The live entry, which may be changed in place, or a copy of it; null when there is none.
    ItemPtr Get(std::string_view a_type, std::string_view a_id, bool a_copy) const;
    /// Copies of a type's items, or of all items for an empty type. Safe to walk while the store changes.
    std::vector<Item> Items(std::string_view a_type = {}) const;

    /// The sum over a type, or over the whole store for an empty type.
    int ItemsAmount(std::string_view a_type) const;
    /// What is left up to the entry's `max`; -1 for an empty type or id and for a store that never held anything.
    int CapacityForTheItem(std::string_view a_type, std::string_view a_id) const;
    bool Has(std::string_view a_type, std::string_view a_id, int a_amount) const;
    bool Has(const Item& a_item) const { return Has(a_item.type, a_item.id, a_item.amount); }
    /// Entries at zero do not count.
    bool Empty() const { return ItemsAmount({}) == 0; }

    void ReadJson(JsonNode a_node);
    void WriteJson(JsonWriter& a_writer) const;

private:
    using Key = std::pair<std::string, std::string>;

    /// Each type and then each entry on its own, so that one that does not read costs only itself.
    void ReadData(JsonNode a_data);
    void Insert(const ItemPtr& a_entry);
    void Drop(const Item& a_entry);
    /// `Data` as the record holds it: the live entries, and those set aside back in their saved places.
    std::optional<OrderedMap<std::string, ItemsById>> SavedData() const;

    std::vector<Item> m_setAside;
    /// The keys as they were read.
    std::vector<Key> m_savedOrder;

    RECORD_FIELDS(ItemStore, Data)
};

using ItemStorePtr = std::shared_ptr<ItemStore>;

namespace ItemStoreStatics {

/// Moves the whole entry of the item's type and id.
bool MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item);
/// Moves as much of the item's amount as is held and fits.
bool MoveItemTo(ItemStore& a_src, int a_dstAvailableCapacity, ItemStore& a_dst, const Item& a_item);

} // namespace ItemStoreStatics

} // namespace Corvel
