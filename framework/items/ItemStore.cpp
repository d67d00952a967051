/*
 * Holds live entries in a table of types and ids, and keeps entries that are out of play in a
 * separate list. Add looks at that list first, so an item set aside does not come back to life by
 * gaining more. Changes through Add and Remove raise their event once the table is up to date, and
 * an emptied entry is dropped only after that. Reading remembers the order of the keys, and
 * writing uses it to merge both groups into one table.
 */
#include "framework/items/ItemStore.h"

#include "framework/core/Saturating.h"
#include "framework/persistence/SavedOrder.h"
#include "platform/core/Json.h"

#include <map>

namespace Corvel {

namespace {

// Walks the live table itself, so the visitor must not add or drop entries. An empty type visits
// everything.
template <class Visit>
void ForEachItem(const ItemStore& a_store, std::string_view a_type, Visit a_visit) {
    if (!a_store.Data) return;
    for (const auto& [type, items] : *a_store.Data) {
        if (!a_type.empty() && type != a_type) continue;
        for (const auto& [id, item] : items) a_visit(*item);
    }
}

} // namespace

ItemStore::ItemStore(const ItemStore& a_other)
    : unknownFields(a_other.unknownFields), m_setAside(a_other.m_setAside), m_savedOrder(a_other.m_savedOrder) {
    // Copying Data would share the entries through their pointers. Items hands over copies, and
    // Add makes a new entry from each.
    Add(a_other.Items());
}

void ItemStore::Add(const Item& a_addMe, bool a_clampMax) {
    if (!ItemStatics::IsValid(a_addMe)) {
        Log::Error("Unable to add an item without a type or an id! {}", a_addMe.ToString());
        return;
    }

    const auto setAside = std::ranges::find_if(
        m_setAside, [&](const Item& a_entry) { return ExtensionMethods::TypeUIDEqual(a_entry, a_addMe); });
    if (setAside != m_setAside.end()) {
        setAside->amount = SaturatingAdd(setAside->amount, a_addMe.amount);
        return;
    }

    // The argument may be the very entry that is about to grow.
    const int delta = a_addMe.amount;
    ItemPtr stored = Get(a_addMe.type, a_addMe.id, false);
    const bool isNew = !stored;
    // A new entry takes over the whole item, with its max and unknown fields; an existing one
    // gains only the amount.
    if (isNew) {
        stored = std::make_shared<Item>(a_addMe);
        Insert(stored);
    } else {
        stored->amount = SaturatingAdd(stored->amount, delta);
    }

    // The stored max decides, not the argument's: 8 held with a max of 10, plus 5, ends at 10,
    // while the event still says 5.
    if (a_clampMax && stored->max > 0) stored->amount = std::min(stored->amount, stored->max);
    // The local pointer keeps the entry alive through the event, even if a listener removes it
    // from the store.
    e_onItemChange.Raise(*stored, delta, isNew);
}

void ItemStore::Add(const std::vector<Item>& a_items, bool a_clampMax) {
    for (const Item& item : a_items) Add(item, a_clampMax);
}

bool ItemStore::Remove(std::string_view a_type, std::string_view a_id, int a_amount, bool a_removeIfZero) {
    const ItemPtr stored = Get(a_type, a_id, false);
    if (!stored || stored->amount < a_amount) return false;

    stored->amount = SaturatingSubtract(stored->amount, a_amount);
    e_onItemChange.Raise(*stored, SaturatingSubtract(0, a_amount), false);
    // The amount is looked at again because a listener may have refilled the entry during the
    // event.
    if (a_removeIfZero && stored->amount <= 0) Drop(*stored);
    return true;
}

bool ItemStore::Remove(const Item& a_item, bool a_removeIfZero) {
    return Remove(a_item.type, a_item.id, a_item.amount, a_removeIfZero);
}

bool ItemStore::Remove(const std::vector<Item>& a_toRemove, bool a_removeIfZero) {
    // Each test is itself a removal, made in list order. An empty list succeeds.
    return std::ranges::all_of(a_toRemove, [&](const Item& a_item) { return Remove(a_item, a_removeIfZero); });
}

void ItemStore::Clear() {
    // The table stays, though empty, so CapacityForTheItem then answers 0 and not -1.
    if (Data) Data->clear();
}

void ItemStore::SetAside(const Item& a_item) {
    // The live entry goes without its amount being merged: only the amount of a_item is recorded.
    if (const ItemPtr live = Get(a_item.type, a_item.id, false)) Drop(*live);
    const auto kept = std::ranges::find_if(
        m_setAside, [&](const Item& a_entry) { return ExtensionMethods::TypeUIDEqual(a_entry, a_item); });
    if (kept == m_setAside.end())
        m_setAside.push_back(a_item);
    else
        kept->amount = SaturatingAdd(kept->amount, a_item.amount);
}

std::optional<Item> ItemStore::TakeSetAside(std::string_view a_type) {
    const auto found = std::ranges::find(m_setAside, a_type, &Item::type);
    if (found == m_setAside.end()) return std::nullopt;
    // Copied first, because erasing invalidates the iterator.
    Item taken = *found;
    m_setAside.erase(found);
    return taken;
}

const ItemStore::ItemsById* ItemStore::Get(std::string_view a_type) const {
    if (!Data) return nullptr;
    const auto found = Data->find(a_type);
    return found == Data->end() ? nullptr : &found->second;
}

ItemPtr ItemStore::Get(std::string_view a_type, std::string_view a_id, bool a_copy) const {
    const ItemsById* items = Get(a_type);
    if (!items) return nullptr;
    const auto found = items->find(a_id);
    if (found == items->end()) return nullptr;
    // A copy lets the caller change the amount without touching the store, which both forms of
    // MoveItemTo rely on.
    return a_copy ? std::make_shared<Item>(*found->second) : found->second;
}

std::vector<Item> ItemStore::Items(std::string_view a_type) const {
    std::vector<Item> items;
    ForEachItem(*this, a_type, [&](const Item& a_item) { items.push_back(a_item); });
    return items;
}

int ItemStore::ItemsAmount(std::string_view a_type) const {
    // Summed in 64 bits, since a few large entries can exceed an int: two of 2,000,000,000 make
    // 4,000,000,000. The result is brought back into range at the end.
    std::int64_t total = 0;
    ForEachItem(*this, a_type, [&](const Item& a_item) { total += a_item.amount; });
    return Saturated(total);
}

int ItemStore::CapacityForTheItem(std::string_view a_type, std::string_view a_id) const {
    if (a_type.empty() || a_id.empty() || !Data) return -1;
    const ItemPtr stored = Get(a_type, a_id, false);
    // A max of 10 leaves 6 for an amount of 4, and 0 for an amount of 12. An unknown entry has no
    // room either, nor has one with a max of 0 and a positive amount.
    return stored ? std::max(0, SaturatingSubtract(stored->max, stored->amount)) : 0;
}

bool ItemStore::Has(std::string_view a_type, std::string_view a_id, int a_amount) const {
    const ItemPtr stored = Get(a_type, a_id, false);
    return stored && stored->amount >= a_amount;
}

void ItemStore::ReadJson(JsonNode a_node) {
    ReadFields(a_node, *this, {.read = [&](std::string_view a_field, JsonNode a_value) {
                   if (a_field != "Data") return false;
                   TolerateRead(a_value, "the store holds nothing", [&] { ReadData(a_value); });
                   return true;
               }});
}

void ItemStore::ReadData(JsonNode a_data) {
    if (a_data.IsNull()) return;
    // The members are fetched before the table is made, so a value that cannot supply them leaves
    // Data absent.
    const auto groups = a_data.Members();
    if (!Data) Data.emplace();
    for (const auto& [type, items] : groups) {
        TolerateRead(items, "the items of the type were dropped", [&] {
            if (!IsPlainName(type)) items.Fail("the type is not a plain name");
            // The store drops a type with its last entry, and writes every field of an entry: neither is ever empty.
            const auto entries = items.Members();
            if (entries.empty()) items.Fail("the type holds no items");
            for (const auto& [id, node] : entries) {
                TolerateRead(node, "the entry was dropped", [&] {
                    if (!node.IsObject()) node.Fail("expected an item");
                    if (node.Members().empty()) node.Fail("the item is empty");
                    if (!IsPlainName(id)) node.Fail("the id is not a plain name");
                    // The keys decide what an entry is, so that a damaged record cannot break the table.
                    auto entry = std::make_shared<Item>(node.As<Item>());
                    entry->type = type;
                    entry->id = id;
                    // Insert makes the type's group on demand, so a type whose entries all fail
                    // leaves no empty group behind. It also bypasses Add, so loading raises no
                    // event.
                    Insert(entry);
                    m_savedOrder.emplace_back(type, id);
                });
            }
        });
    }
}

void ItemStore::WriteJson(JsonWriter& a_writer) const {
    a_writer.BeginObject();
    // The entries as the record holds them, with those set aside; a table, also before the first add.
    WriteFields(a_writer, *this, {.write = [&](std::string_view a_field, JsonWriter& o_writer) {
                    if (a_field != "Data") return false;
                    o_writer.Member(a_field, SavedData().value_or(OrderedMap<std::string, ItemsById>()));
                    return true;
                }});
    a_writer.EndObject();
}

std::optional<OrderedMap<std::string, ItemStore::ItemsById>> ItemStore::SavedData() const {
    // With nothing set aside there is nothing to merge, and the live table is returned as it
    // stands.
    if (m_setAside.empty()) return Data;

    std::vector<Key> live;
    std::map<Key, ItemPtr> entries;
    // The new key is used as the index straight away, before the vector can grow and move it.
    if (Data)
        for (const auto& [type, items] : *Data)
            for (const auto& [id, item] : items) entries[live.emplace_back(type, id)] = item;
    std::vector<Key> setAside;
    for (const Item& item : m_setAside)
        entries[setAside.emplace_back(item.type, item.id)] = std::make_shared<Item>(item);

    // Keys of one type stay together, in the order in which the types first come.
    OrderedMap<std::string, ItemsById> saved;
    // The map serves only to find entries by key; the order comes from InSavedOrder. The saved
    // order may still name entries that have since been dropped, so the result must hold only keys
    // from the two lists, or at would throw.
    for (const Key& key : Persistence::InSavedOrder(std::move(live), setAside, m_savedOrder))
        saved[key.first][key.second] = entries.at(key);
    return saved;
}

void ItemStore::Insert(const ItemPtr& a_entry) {
    // The table comes into being with the first entry. An entry already under the same type and id
    // is replaced.
    if (!Data) Data.emplace();
    (*Data)[a_entry->type][a_entry->id] = a_entry;
}

void ItemStore::Drop(const Item& a_entry) {
    // A listener may have dropped the entry already, or put a new one in its place.
    if (Get(a_entry.type, a_entry.id, false).get() != &a_entry) return;

    // The check above proves that the type is present. The caller must hold a pointer to the
    // entry, as Remove and SetAside do: erasing it may release the store's last one, and its type
    // is still read afterwards.
    ItemsById& items = Data->at(a_entry.type);
    items.erase(a_entry.id);
    // No empty group may stay, since ReadData rejects a type without entries.
    if (items.empty()) Data->erase(a_entry.type);
}

namespace ItemStoreStatics {

bool MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item) {
    // A copy is needed because Remove takes the live entry down to zero, and Add must still see
    // the full amount.
    const ItemPtr moved = a_src.Get(a_item.type, a_item.id, true);
    if (!moved || !a_src.Remove(*moved, true)) return false;
    // Not clamped, so the target may end above its max.
    a_dst.Add(*moved, false);
    return true;
}

bool MoveItemTo(ItemStore& a_src, int a_dstAvailableCapacity, ItemStore& a_dst, const Item& a_item) {
    const ItemPtr moved = a_src.Get(a_item.type, a_item.id, true);
    // Unlike the other form, this one refuses an entry that holds nothing.
    if (a_dstAvailableCapacity <= 0 || !moved || moved->amount == 0) return false;

    // With 8 held, 5 asked for and room for 3, it moves 3 and leaves 5 behind. The result is never
    // more than is held, so the removal below has enough to take.
    moved->amount = std::min({moved->amount, a_item.amount, a_dstAvailableCapacity});
    a_src.Remove(*moved, true);
    a_dst.Add(*moved, false);
    return true;
}

} // namespace ItemStoreStatics

} // namespace Corvel
