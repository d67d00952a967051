/*
 * Sorts the authored records into one table by type and one by rarity when the configuration is
 * enabled, and answers lookups from these. Both tables point to the same record objects, so a
 * change made through one shows in the other.
 */
#include "game/flow/equipment/EquipmentConfig.h"

namespace Qelvar {

namespace {

template <class Table, class Key>
std::vector<EquipmentDataPtr> RecordsUnder(const Table& a_table, Key a_key) {
    std::vector<EquipmentDataPtr> records;
    const auto group = a_table.find(a_key);
    // NONE gives an empty list even where the table has such a group. The rarity table can have
    // one, since OnEnable leaves out records only for their type or id.
    if (a_key == Key::NONE || group == a_table.end()) return records;
    for (const auto& [id, record] : group->second) records.push_back(record);
    return records;
}

} // namespace

void EquipmentConfig::OnEnable() {
    for (const EquipmentDataPtr& record : data) {
        if (!record || record->type == EquipmentData::EType::NONE || record->id.empty()) continue;
        // The first record of an id stays in the table; a later one does not replace it.
        if (!m_dataByType[record->type].emplace(record->id, record).second)
            Log::Error("TYPE: Duplicated equipment id! {} Skipping...", record->id);
        if (!m_dataByRarity[record->rarity].emplace(record->id, record).second)
            Log::Error("RARITY: Duplicated equipment id! {} Skipping...", record->id);
    }
}

EquipmentDataPtr EquipmentConfig::Get(EquipmentData::EType a_type, std::string_view a_id, bool a_copy) const {
    const auto group = m_dataByType.find(a_type);
    if (group == m_dataByType.end()) return nullptr;
    const auto found = group->second.find(a_id);
    if (found == group->second.end()) return nullptr;
    return a_copy ? std::make_shared<EquipmentData>(*found->second) : found->second;
}

std::vector<EquipmentDataPtr> EquipmentConfig::GetByType(EquipmentData::EType a_type) const {
    return RecordsUnder(m_dataByType, a_type);
}

std::vector<EquipmentDataPtr> EquipmentConfig::GetByRarity(EquipmentData::ERarity a_rarity) const {
    return RecordsUnder(m_dataByRarity, a_rarity);
}

} // namespace Qelvar
