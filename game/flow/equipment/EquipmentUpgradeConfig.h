#pragma once

#include "framework/core/Polynomials.h"
#include "framework/items/Item.h"
#include "game/flow/equipment/EquipmentData.h"

#include <map>

namespace Qelvar {

/// What one type of equipment gains with each upgrade, and what the next one costs.
struct EquipmentUpgradeData {
    EquipmentData::EType type = EquipmentData::EType::NONE;
    std::vector<Attribute> attributesPerLevel;
    /// The currency; the curve gives the amount.
    Item upCostItem;
    CubicFunction upCostFunction;

    Item GetUpCost(int a_currentLevel) const;

    RECORD_FIELDS(EquipmentUpgradeData, type, attributesPerLevel, upCostItem, upCostFunction)
};

/// The upgrade records, at most one for each type of equipment.
class EquipmentUpgradeConfig {
public:
    static constexpr std::string_view Folder = "config";

    std::vector<EquipmentUpgradeData> data;

    void OnEnable();

    /// Empty for a type that has no record.
    std::vector<Attribute> GetBonusAttributes(EquipmentData::EType a_type, int a_level) const;
    /// Out of anyone's reach for a type that has no record.
    Item GetUpgradeCost(EquipmentData::EType a_type, int a_currentLevel) const;

private:
    std::map<EquipmentData::EType, EquipmentUpgradeData> m_dataTable;

    RECORD_FIELDS(EquipmentUpgradeConfig, data)
};

} // namespace Qelvar
