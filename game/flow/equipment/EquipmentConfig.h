#pragma once

#include "game/flow/equipment/EquipmentData.h"

#include <map>

namespace Qelvar {

/// Every equipment record, by type and by rarity.
class EquipmentConfig {
public:
    static constexpr std::string_view Folder = "config";

    std::vector<EquipmentDataPtr> data;

    void OnEnable();

    /// The configuration's own record, which must not be changed, or a copy; null when there is none.
    EquipmentDataPtr Get(EquipmentData::EType a_type, std::string_view a_id, bool a_copy) const;
    std::vector<EquipmentDataPtr> GetByType(EquipmentData::EType a_type) const;
    std::vector<EquipmentDataPtr> GetByRarity(EquipmentData::ERarity a_rarity) const;

private:
    using ById = OrderedMap<std::string, EquipmentDataPtr>;

    std::map<EquipmentData::EType, ById> m_dataByType;
    std::map<EquipmentData::ERarity, ById> m_dataByRarity;

    RECORD_FIELDS(EquipmentConfig, data)
};

} // namespace Qelvar
