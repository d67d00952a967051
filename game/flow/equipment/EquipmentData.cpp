/*
 * Builds the item type texts of equipment and reads single attributes from a record's current
 * list.
 */
#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

const std::string& EquipmentData::ItemType(EType a_type) {
    // Every gun asks four times a second, so the texts are built once.
    static const auto types = [] {
        // One slot more than AMOUNT, so that AMOUNT itself has a text too and each enumerator can
        // index the array by its own value.
        std::array<std::string, static_cast<std::size_t>(EType::AMOUNT) + 1> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = fmt::format("{}{}", Constants::Item::TYPE_EQUIP_PREFIX, EnumName(static_cast<EType>(i)));
        return all;
    }();
    return types[static_cast<std::size_t>(a_type)];
}

Attribute EquipmentData::GetAttribute(AttributeId a_id) const {
    const auto found = std::ranges::find(currentAttributes, a_id, &Attribute::id);
    return found == currentAttributes.end() ? Attribute{} : *found;
}

std::string EquipmentData::ToString() const {
    return fmt::format("EquipmentData [ {0}, {1}, {2}]", EnumName(type), id, EnumName(rarity));
}

} // namespace Qelvar
