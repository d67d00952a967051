/*
 * Rebuilds the lookup table from the list, setting any common type on an entry before the table
 * receives it.
 */
#include "framework/items/ItemsSO.h"

namespace Corvel {

void ItemsSO::OnEnable() {
    if (WithCost.empty()) Log::Error("Empty item list!");

    Table.Clear();
    for (ItemWithPrice& entry : WithCost) {
        if (!OverrideItemsType.empty()) entry.item.type = OverrideItemsType;
        Table.Add(entry.item.id, entry);
    }
}

} // namespace Corvel
