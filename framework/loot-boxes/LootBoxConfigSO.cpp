/*
 * Indexes the box definitions by upper-cased id: OnEnable must fill the table before GetBox can
 * find a box, and both build the key with KeyOf.
 */
#include "framework/loot-boxes/LootBoxConfigSO.h"

namespace Corvel {

namespace {

std::string KeyOf(std::string_view a_id) {
    std::string key(a_id);
    for (char& letter : key) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return key;
}

} // namespace

bool LootBoxData::IsSupply() const {
    // The case counts here, unlike in GetBox.
    return id.starts_with(LootBoxConfigSO::SUPPLY_BOX_PREFIX);
}

void LootBoxConfigSO::OnEnable() {
    m_dataTable.Clear();
    for (const LootBoxData& box : lootBoxes) m_dataTable.Add(KeyOf(box.id), box);
}

const LootBoxData* LootBoxConfigSO::GetBox(std::string_view a_id) const {
    return m_dataTable.Find(KeyOf(a_id));
}

} // namespace Corvel
