/*
 * Indexes boxes and multi-boxes by id for the lookups, and logs an empty box list.
 */
#include "framework/gacha/GachaConfigSO.h"

namespace Corvel {

void GachaConfigSO::OnEnable() {
    if (boxes.empty()) Log::Error("GACHA boxes config is empty!");
    m_dataTable.Build(boxes, "Unable to adddd box data! ");
    m_multiBoxTable.Build(multiBoxes);
}

} // namespace Corvel
