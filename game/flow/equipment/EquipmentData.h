#pragma once

#include "framework/attributes/Attribute.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

/// One kind of thing that a unit can wear or wield. The player owns it as an item whose `max` is its upgrade level.
struct EquipmentData {
    enum class EType { NONE, BODY, HELM, ARMOR, GUN_RANGE, GUN_MELEE, ACCESSORY, AMOUNT };
    NESTED_ENUM_NAMES(EType, NONE, BODY, HELM, ARMOR, GUN_RANGE, GUN_MELEE, ACCESSORY, AMOUNT)

    enum class ERarity { NONE, COMMON, UNCOMMON, RARE, EPIC, LEGENDARY, UNIQUE, AMOUNT };
    NESTED_ENUM_NAMES(ERarity, NONE, COMMON, UNCOMMON, RARE, EPIC, LEGENDARY, UNIQUE, AMOUNT)

    EType type = EType::NONE;
    std::string id;
    ERarity rarity = ERarity::NONE;
    /// At upgrade level 0.
    std::vector<Attribute> baseAttributes;
    /// At the level of the item that `EquipmentDataStatics::AsData` made this record from.
    std::vector<Attribute> currentAttributes;
    /// A body's squad effect, or a ranged gun's projectile.
    std::string payload;

    /// "EQUIP_" and the type's name.
    static const std::string& ItemType(EType a_type);

    /// From the current attributes; all-zero when there is no such one.
    Attribute GetAttribute(AttributeId a_id) const;
    float GetAttributeValue(AttributeId a_id) const { return GetAttribute(a_id).currentValue; }
    std::string ToString() const;

    RECORD_FIELDS(EquipmentData, type, id, rarity, baseAttributes, currentAttributes, payload)
};

using EquipmentDataPtr = std::shared_ptr<EquipmentData>;

} // namespace Qelvar
