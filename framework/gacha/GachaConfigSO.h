#pragma once

#include "framework/core/IdTable.h"
#include "framework/items/Item.h"

namespace Corvel {

/// A possible reward. Its amount is drawn from the item's `amount` to its `max`, both included.
struct GachaItem {
    Item item;
    int weight = 0;

    RECORD_FIELDS(GachaItem, item, weight)
};

/// The rewards of one box.
struct BoxData {
    std::string id;
    std::vector<GachaItem> rewards;

    RECORD_FIELDS(BoxData, id, rewards)
};

/// Boxes opened together. An entry's `id` names a box, which is opened from `amount` up to, not including, `max` times.
struct GachaMultiBox {
    std::string id;
    std::vector<Item> boxes;

    RECORD_FIELDS(GachaMultiBox, id, boxes)
};

/// A set of gacha boxes.
class GachaConfigSO {
public:
    static constexpr std::string_view Folder = ConfigFolder;

    std::vector<GachaMultiBox> multiBoxes;
    std::vector<BoxData> boxes;

    void OnEnable();
    /// Both give null for an unknown id.
    const BoxData* Get(std::string_view a_boxId) const { return m_dataTable.Find(a_boxId); }
    const GachaMultiBox* GetMultiBox(std::string_view a_boxId) const { return m_multiBoxTable.Find(a_boxId); }

private:
    IdTable<BoxData> m_dataTable;
    IdTable<GachaMultiBox> m_multiBoxTable;

    RECORD_FIELDS(GachaConfigSO, multiBoxes, boxes)
};

} // namespace Corvel
