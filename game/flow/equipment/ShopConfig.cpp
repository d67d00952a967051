/*
 * Draws random equipment that the player does not have from the authored id lists, and puts a
 * price on each piece. The draw yields records, one list per type; each record becomes an item,
 * then gets its level, and the price follows from that level.
 */
#include "game/flow/equipment/ShopConfig.h"

#include "framework/core/Lists.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"

namespace Qelvar {

std::vector<ItemWithPrice> ShopConfig::GenerateNewShopEquipmentWithCost(Amounts a_amountByType, bool a_forAd) const {
    std::vector<ItemWithPrice> offers;
    for (const EquipmentDataPtr& record : GenerateNewShopEquipmentList(a_amountByType)) {
        const std::optional<Item> item = EquipmentDataStatics::AsItem(record.get());
        if (!item) continue;
        ItemWithPrice& offer = offers.emplace_back();
        offer.item = *item;
        // Set before the price, which is read from this same field on the next line.
        offer.item.max = EquipmentDataStatics::GetPlayerMaxEquipmentLevelByType(record->type);
        offer.price = GetShopEquipmentCost(offer.item.max, a_forAd);
    }
    return offers;
}

std::vector<EquipmentDataPtr> ShopConfig::GenerateNewShopEquipmentList(Amounts a_amountByType) const {
    using enum EquipmentData::EType;
    std::vector<EquipmentDataPtr> all = GetRandomEquipmentFromList(BODY, bodies, a_amountByType[0]);
    std::ranges::move(GetRandomEquipmentFromList(GUN_MELEE, meleeGuns, a_amountByType[1]), std::back_inserter(all));
    std::ranges::move(GetRandomEquipmentFromList(GUN_RANGE, rangeGuns, a_amountByType[2]), std::back_inserter(all));
    return all;
}

std::vector<EquipmentDataPtr>
ShopConfig::GetRandomEquipmentFromList(EquipmentData::EType a_type, std::vector<std::string> a_fromList, int a_amount) {
    // The list came by value, so shuffling leaves the configuration's own order as it was.
    ExtensionMethods::Shuffle(a_fromList);
    // An id that is listed twice takes one place only. When too few ids pass the test, fewer than
    // `a_amount` come back. The choice is settled before the records are looked up, so an id
    // without a record shortens the result and is not replaced.
    OrderedSet<std::string> chosen;
    for (const std::string& id : a_fromList)
        if (std::ssize(chosen) < a_amount && !id.empty() &&
            !GameInstance::HasItem(EquipmentData::ItemType(a_type), id, 0))
            chosen.insert(id);

    std::vector<EquipmentDataPtr> records;
    for (const std::string& id : chosen) {
        if (!QelvarConfigs::I())
            Log::Error("Something went wrong here! Please fix it!");
        else if (EquipmentDataPtr record = QelvarConfigs::I()->equipment->Get(a_type, id, true))
            records.push_back(std::move(record));
    }
    return records;
}

Item ShopConfig::GetShopEquipmentCost(int a_level, bool a_forAd) const {
    using namespace Constants::Item;
    // An offer for an ad costs one watch at any level; the curve plays no part.
    if (a_forAd) return {TYPE_CURRENCY, ID_ADS_WATCH, 1};
    return {TYPE_CURRENCY, ID_SOFT, RoundToInt(m_equipmentCost.Value(static_cast<float>(a_level)))};
}

} // namespace Qelvar
