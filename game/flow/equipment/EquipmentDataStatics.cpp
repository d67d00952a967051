/*
 * Converts between items and equipment records, and works out attributes at an upgrade level. An
 * item carries its level in `max`: AsData finds the record by type and id, then fills the current
 * attributes with the base values plus that level's bonuses.
 */
#include "game/flow/equipment/EquipmentDataStatics.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/statics/ItemKinds.h"

namespace Qelvar::EquipmentDataStatics {

namespace {

EquipmentData::EType TypeAfterPrefix(std::string_view a_itemType) {
    // Cuts by length without comparing the text, so "EQUIP_HELM" leaves "HELM". The min keeps a
    // text shorter than the prefix from being cut past its end.
    a_itemType.remove_prefix(std::min(a_itemType.size(), Constants::Item::TYPE_EQUIP_PREFIX.size()));
    return ParseEnum<EquipmentData::EType>(a_itemType).value_or(EquipmentData::EType::NONE);
}

} // namespace

std::optional<Item> AsItem(const EquipmentData* a_data) {
    if (a_data && a_data->type != EquipmentData::EType::NONE && !a_data->id.empty())
        return Item(EquipmentData::ItemType(a_data->type), a_data->id, 1);
    Log::Error("Unable to convert {0} to Item struct", a_data ? a_data->ToString() : "");
    return std::nullopt;
}

EquipmentDataPtr AsData(const Item& a_item) {
    const QelvarConfigs* configs = QelvarConfigs::I();
    // Asks for a copy, since the current attributes are written next and the configuration's own
    // record is shared by its users.
    EquipmentDataPtr data = configs ? configs->equipment->Get(TypeAfterPrefix(a_item.type), a_item.id, true) : nullptr;
    if (data)
        data->currentAttributes = GetAttributesWithLevelUpgrades(*data, a_item.max);
    else
        Log::Error("Unable to convert {0} to EquipmentData struct", a_item.ToString());
    return data;
}

EquipmentData::EType EquipmentType(const Item& a_item) {
    return QelvarStatics::IsEquipment(a_item) ? TypeAfterPrefix(a_item.type) : EquipmentData::EType::NONE;
}

std::vector<Attribute> GetAttributesWithLevelUpgrades(const EquipmentData& a_data, int a_level) {
    const QelvarConfigs* configs = QelvarConfigs::I();
    if (!configs) return a_data.baseAttributes;
    return MergeAttributeLists(a_data.baseAttributes,
                               configs->equipmentUpgrade->GetBonusAttributes(a_data.type, a_level));
}

std::vector<Attribute> MergeAttributeLists(std::vector<Attribute> a_one, const std::vector<Attribute>& a_two) {
    // A value of 100 with a bonus of 20 becomes 120, and the two fields before it become 0.
    for (const Attribute& bonus : a_two)
        for (Attribute& attribute : a_one)
            if (attribute.id == bonus.id) attribute = {bonus.id, 0, 0, attribute.currentValue + bonus.currentValue};
    return a_one;
}

std::vector<Attribute> GetAttributesDifference(const EquipmentData* a_first, const EquipmentData* a_second,
                                               std::span<const EAttributes> a_attributesOfInterest) {
    std::vector<Attribute> differences;
    for (const EAttributes id : a_attributesOfInterest) {
        const float first = a_first ? a_first->GetAttributeValue(id) : 0;
        // Values of 10 and 15 give 5. Without a first record the 15 stands as it is, and without a
        // second the 10 does, not -10.
        const float difference = a_second ? a_second->GetAttributeValue(id) - first : first;
        if (difference != 0) differences.push_back({id, 0, 0, difference});
    }
    return differences;
}

int GetPlayerMaxEquipmentLevelByType(EquipmentData::EType a_type) {
    if (!GameInstance::Store()) {
        Log::Error("Unable to find equipment by type: {0}. Player doesn't have one!", EnumName(a_type));
        return 99;
    }
    // Stays 0 when the player owns nothing of the type.
    int best = 0;
    for (const Item& item : GameInstance::GetEquipment(a_type, true)) best = std::max(best, item.max);
    return best;
}

std::string GetRarityStars(EquipmentData::ERarity a_rarity) {
    std::string stars;
    // The enumerator's value is the number of stars: none for NONE, one for COMMON, six for
    // UNIQUE.
    for (int i = 0; i < static_cast<int>(a_rarity); ++i) stars += "<sprite name=STAR>";
    return stars;
}

} // namespace Qelvar::EquipmentDataStatics
