/*
 * Gathers a store's equipment type by type and turns item text into lists, with TryParseItemsList
 * handing each piece between bars to TryParseItem.
 */
#include "game/flow/statics/ItemLists.h"

namespace Qelvar {

std::vector<Item> QelvarStatics::GetEquipment(const ItemStore& a_store) {
    using enum EquipmentData::EType;
    std::vector<Item> all;
    // The order of this list is the order of the result.
    for (const EquipmentData::EType type : {BODY, HELM, ARMOR, GUN_RANGE, GUN_MELEE, ACCESSORY})
        std::ranges::move(GetEquipment(a_store, type), std::back_inserter(all));
    return all;
}

std::vector<Item> QelvarStatics::GetEquipment(const ItemStore& a_store, EquipmentData::EType a_type) {
    return a_store.Items(EquipmentData::ItemType(a_type));
}

bool QelvarStatics::TryParseItemsList(std::string_view a_text, std::vector<Item>& o_items) {
    // Cleared before the empty check, so empty text succeeds with an empty list and old items
    // never remain.
    o_items.clear();
    if (a_text.empty()) return true;
    for (const std::string_view entry : Split(a_text, '|')) {
        Item item;
        if (!TryParseItem(entry, item)) {
            Log::Error("Unable to parse item from: {}  :(", entry);
            return false;
        }
        o_items.push_back(std::move(item));
    }
    return true;
}

bool QelvarStatics::TryParseItem(std::string_view a_text, Item& o_item) {
    const std::optional<Item> item = Item::Parse(a_text);
    // A failed parse overwrites the target with a default item.
    o_item = item.value_or(Item{});
    return item.has_value();
}

} // namespace Qelvar
