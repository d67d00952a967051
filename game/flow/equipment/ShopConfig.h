#pragma once

#include "framework/core/Polynomials.h"
#include "framework/items/Item.h"
#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

/// What the shop may offer, and at which price.
class ShopConfig {
public:
    static constexpr std::string_view Folder = "config";

    /// How many bodies, melee guns and ranged guns.
    using Amounts = std::array<int, 3>;

    std::vector<std::string> bodies;
    std::vector<std::string> meleeGuns;
    std::vector<std::string> rangeGuns;

    /// Equipment that the player has never owned, each at the player's best level of its type.
    std::vector<ItemWithPrice> GenerateNewShopEquipmentWithCost(Amounts a_amountByType, bool a_forAd) const;
    std::vector<EquipmentDataPtr> GenerateNewShopEquipmentList(Amounts a_amountByType) const;
    static std::vector<EquipmentDataPtr> GetRandomEquipmentFromList(EquipmentData::EType a_type,
                                                                    std::vector<std::string> a_fromList, int a_amount);
    Item GetShopEquipmentCost(int a_level, bool a_forAd) const;

private:
    /// Over the offer's upgrade level.
    CubicFunction m_equipmentCost;

    RECORD_FIELDS(ShopConfig, bodies, meleeGuns, rangeGuns, m_equipmentCost)
};

} // namespace Qelvar
