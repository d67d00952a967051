/*
 * Sorts items into kinds by comparing the text of their type, mostly by its beginning, so a longer
 * type with the same start belongs to the kind too.
 */
#pragma once

#include "framework/items/Item.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar::QelvarStatics {

inline bool IsEquipment(const Item& a_item) {
    return a_item.type.starts_with(Constants::Item::TYPE_EQUIP_PREFIX);
}
inline bool IsCurrency(const Item& a_item) {
    return a_item.type.starts_with(Constants::Item::TYPE_CURRENCY);
}
inline bool IsSquadType(const Item& a_item) {
    return a_item.type.starts_with(Constants::Item::TYPE_SQUAD);
}
inline bool IsBadge(const Item& a_item) {
    return a_item.type.starts_with(Constants::Item::BADGES::TYPE);
}
inline bool IsQuestComplete(const Item& a_item) {
    return a_item.type.starts_with(Constants::Item::TYPE_QUEST_COMPLETE);
}
// Compared whole, unlike the others, because "LEVEL_BADGES_" also starts with "LEVEL" and would
// pass a prefix test.
inline bool IsLevel(const Item& a_item) {
    return a_item.type == Constants::Item::TYPE_LEVEL;
}

} // namespace Qelvar::QelvarStatics
