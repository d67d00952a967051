#pragma once

#include "framework/items/ItemStore.h"
#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

namespace QelvarStatics {

/// Copies of a store's equipment, bodies first and accessories last.
std::vector<Item> GetEquipment(const ItemStore& a_store);
std::vector<Item> GetEquipment(const ItemStore& a_store, EquipmentData::EType a_type);

/// Reads "TYPE:ID:AMOUNT[:MAX]|...". A bad entry is logged and ends the reading; the items before it stay.
bool TryParseItemsList(std::string_view a_text, std::vector<Item>& o_items);
bool TryParseItem(std::string_view a_text, Item& o_item);

} // namespace QelvarStatics

} // namespace Qelvar
