#pragma once

#include "framework/items/Item.h"
#include "game/flow/equipment/EquipmentData.h"

#include <span>

namespace Qelvar::EquipmentDataStatics {

/// One piece at level 0. Nothing, with an error logged, for a record without type or id.
std::optional<Item> AsItem(const EquipmentData* a_data);

/// The caller's own record, with the attributes of the item's level. Null, with an error logged, when there is none.
EquipmentDataPtr AsData(const Item& a_item);

/// NONE for an item that is no equipment.
EquipmentData::EType EquipmentType(const Item& a_item);

std::vector<Attribute> GetAttributesWithLevelUpgrades(const EquipmentData& a_data, int a_level);

/// The first list, raised by the second. An attribute that only the second has is dropped; one that is raised loses its
/// range.
std::vector<Attribute> MergeAttributeLists(std::vector<Attribute> a_one, const std::vector<Attribute>& a_two);

/// The second record's values less the first's, or the values of the only one given. Zeros are left out.
std::vector<Attribute> GetAttributesDifference(const EquipmentData* a_first, const EquipmentData* a_second,
                                               std::span<const EAttributes> a_attributesOfInterest);

int GetPlayerMaxEquipmentLevelByType(EquipmentData::EType a_type);

std::string GetRarityStars(EquipmentData::ERarity a_rarity);

} // namespace Qelvar::EquipmentDataStatics
