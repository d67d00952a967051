#pragma once

#include "framework/attributes/Attribute.h"
#include "framework/items/Item.h"
#include "game/Game.h"

namespace Qelvar::AttributesStatics {

/// The "ATTRIBUTE" items of a list; those of one id are summed.
std::vector<Attribute> ToAttributeList(const std::vector<Item>& a_items);

/// Reads "NAME:CURRENT[:MIN[:MAX]]|...". A bad entry gives the all-zero attribute in its place.
std::vector<Attribute> ListFromString(std::string_view a_text);
Attribute FromString(std::string_view a_entry);

} // namespace Qelvar::AttributesStatics
