/*
 * Answers what to buy, wear and upgrade next by comparing pieces through a single score, Worth.
 * Each question rebuilds the list of worn pieces from the squad and keeps nothing between calls,
 * so a caller should act on one answer and then ask again.
 */
#include "tools/drive/bot/Outfitting.h"

#include "game/combat/squad/SquadData.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"

namespace Qelvar::Drive::Outfitting {

namespace {

using EType = EquipmentData::EType;

/// Judged as a player does: by its colour, its level and whether it has an effect.
float Worth(const Item& a_piece) {
    const EquipmentDataPtr record = EquipmentDataStatics::AsData(a_piece);
    if (!record || (record->type == EType::BODY && record->payload.empty())) return 0;
    // Colour and level multiply: a rarity of 2 at level 4 gives (3 + 2) * (6 + 4) = 50. A piece
    // without a record, or a BODY without a payload, has already scored 0.
    return (3 + static_cast<float>(record->rarity)) * (6 + static_cast<float>(a_piece.max));
}

std::vector<Fitting> Worn() {
    std::vector<Fitting> worn;
    int unit = 0;
    // The position in subjects becomes Fitting::unit, so the count must also advance for a unit
    // that wears nothing.
    for (const SubjectState& state : GameInstance::SquadData()->subjects) {
        for (const Item& piece : state.equipmentStore->Items()) worn.push_back({unit, piece});
        ++unit;
    }
    return worn;
}

} // namespace

bool IsWanted(const Item& a_piece) {
    return std::ranges::any_of(Worn(), [&](const Fitting& a_worn) {
        // The margin keeps small gains from being bought: against a worn piece worth 50, a new one
        // must exceed 65. A type that nobody wears is never wanted.
        return a_worn.piece.type == a_piece.type && Worth(a_piece) > 1.3F * Worth(a_worn.piece);
    });
}

std::optional<Fitting> NextSwap() {
    for (const auto& [unit, worn] : Worn())
        for (const Item& spare : GameInstance::GetEquipment(EquipmentDataStatics::EquipmentType(worn), false))
            if (Worth(spare) > Worth(worn)) return Fitting{unit, spare};
    return std::nullopt;
}

std::optional<Fitting> NextUpgrade(bool a_mustBeAffordable) {
    std::optional<Fitting> best;
    float bestBargain = 0;
    for (const Fitting& worn : Worn()) {
        const EType type = EquipmentDataStatics::EquipmentType(worn.piece);
        if (type == EType::BODY) continue;
        const Item price = QelvarConfigs::I()->equipmentUpgrade->GetUpgradeCost(type, worn.piece.max);
        if (a_mustBeAffordable && !GameInstance::HasItem(price)) continue;
        // A GUN_RANGE of unit 0 weighs 2 * 1.5 = 3. At a price of 300 its bargain is 0.01, so a
        // piece of weight 1 at a price of 50, with 0.02, goes before it.
        const float use = (type == EType::GUN_RANGE ? 2.0F : 1.0F) * (worn.unit == 0 ? 1.5F : 1.0F);
        // A price of 0 counts as 1, which avoids a division by zero.
        const float bargain = use / static_cast<float>(std::max(price.amount, 1));
        // The exchange stores the new maximum but returns the old one, so this compares with the
        // best so far and raises it in one go. On a tie the earlier piece stays.
        if (bargain > std::exchange(bestBargain, std::max(bestBargain, bargain))) best = worn;
    }
    return best;
}

} // namespace Qelvar::Drive::Outfitting
