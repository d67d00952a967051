#pragma once

#include "framework/core/IdTable.h"
#include "framework/items/Item.h"

namespace Corvel {

/// A price list, by item id.
class ItemsSO {
public:
    static constexpr std::string_view Folder = ConfigFolder;

    std::vector<ItemWithPrice> WithCost;
    /// When set, the type of every listed item.
    std::string OverrideItemsType;

    void OnEnable();
    const ItemWithPrice* Get(std::string_view UID) const { return Table.Find(UID); }

private:
    IdTable<ItemWithPrice> Table;

    RECORD_FIELDS(ItemsSO, WithCost, OverrideItemsType)
};

} // namespace Corvel
