/*
 * Tables the upgrade records by equipment type, and gives from them the bonuses at a level and the
 * price of the next upgrade.
 */
#include "game/flow/equipment/EquipmentUpgradeConfig.h"

namespace Qelvar {

Item EquipmentUpgradeData::GetUpCost(int a_currentLevel) const {
    Item cost = upCostItem;
    // The curve is read at the level being left, so going from 0 to 1 costs its value at 0.
    cost.amount = RoundToInt(upCostFunction.Value(static_cast<float>(a_currentLevel)));
    return cost;
}

void EquipmentUpgradeConfig::OnEnable() {
    for (const EquipmentUpgradeData& record : data)
        if (!m_dataTable.emplace(record.type, record).second)
            return Log::Error("Duplicated equipment upgrade type! {} Skipping the rest...", EnumName(record.type));
}

std::vector<Attribute> EquipmentUpgradeConfig::GetBonusAttributes(EquipmentData::EType a_type, int a_level) const {
    std::vector<Attribute> bonuses;
    const auto found = m_dataTable.find(a_type);
    if (found == m_dataTable.end()) return bonuses;
    // Bonuses grow linearly from level 0: 3 per level gives 0 at level 0 and 12 at level 4.
    for (const Attribute& perLevel : found->second.attributesPerLevel)
        bonuses.push_back({perLevel.id, 0, 0, static_cast<float>(a_level) * perLevel.currentValue});
    return bonuses;
}

Item EquipmentUpgradeConfig::GetUpgradeCost(EquipmentData::EType a_type, int a_currentLevel) const {
    const auto found = m_dataTable.find(a_type);
    if (found == m_dataTable.end()) return {Constants::Item::TYPE_CURRENCY, Constants::Item::ID_SOFT, 999999};
    return found->second.GetUpCost(a_currentLevel);
}

} // namespace Qelvar
