#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Some amount of anything countable. Content may write one as "TYPE:ID:AMOUNT" or "TYPE:ID:AMOUNT:MAX".
struct Item {
    std::string type;
    std::string id;
    int amount = 0;
    /// The cap of a store that clamps (0 or less: none). Its users also keep a target, a level or a state here.
    int max = 0;
    /// What another version saved with the item.
    UnknownFields unknownFields;

    /// Far beyond anyone's reach, and leaves room to add to an amount.
    static constexpr int MaxAmount = 999'999'999;
    static constexpr std::array Bounds{FieldBounds{"amount", 0, MaxAmount}, FieldBounds{"max", 0, MaxAmount}};

    Item() = default;
    Item(std::string_view a_type, std::string_view a_id, int a_amount = 0, int a_max = 0)
        : type(a_type), id(a_id), amount(a_amount), max(a_max) {}

    /// Reads the text form. `max` stays 0 unless there are exactly four fields and the last is a whole number.
    static std::optional<Item> Parse(std::string_view a_text);

    /// "TYPE_ID": the name of the item's icon, the tail of its text id and the id of the quest that it starts.
    std::string TypeIDPair() const { return type + '_' + id; }
    std::string ToString() const;

    /// Both work on `amount` and on `max`, and keep the left side's type and id.
    Item operator+(const Item& a_other) const;
    Item operator-(const Item& a_other) const;
    bool operator==(const Item&) const = default;

    void ReadJson(JsonNode a_node);
    void WriteJson(JsonWriter& a_writer) const;

    RECORD_FIELDS(Item, type, id, amount, max)
};

/// An entry of a store, or a copy of one; null when there is none.
using ItemPtr = std::shared_ptr<Item>;

/// Items that belong together, such as one unit's loadout.
struct ItemsList {
    std::vector<Item> items;

    RECORD_FIELDS(ItemsList, items)
};

/// Something for sale; free when it has no price.
struct ItemWithPrice {
    Item item;
    std::optional<Item> price;

    ItemWithPrice() = default;
    ItemWithPrice(std::string_view a_type, std::string_view a_id, int a_amount) : item(a_type, a_id, a_amount) {}

    std::string ToString() const { return item.ToString(); }

    RECORD_FIELDS(ItemWithPrice, item, price)
};

namespace ItemStatics {

inline bool IsValid(const Item& a_item) {
    return !a_item.type.empty() && !a_item.id.empty();
}

} // namespace ItemStatics

namespace ExtensionMethods {

/// Both are valid and have the same type and id.
inline bool TypeUIDEqual(const Item& a_left, const Item& a_right) {
    return a_left.id == a_right.id && a_left.type == a_right.type && ItemStatics::IsValid(a_left);
}

/// The list's first item of that type and id, or null.
template <class Items>
auto* GetFirstWithTypeUID(Items& a_items, const Item& a_item) {
    const auto found =
        std::ranges::find_if(a_items, [&](const Item& a_listed) { return TypeUIDEqual(a_listed, a_item); });
    return found == a_items.end() ? nullptr : &*found;
}

} // namespace ExtensionMethods

} // namespace Corvel
