/*
 * Names the texts that the UI asks the locale for, so that code refers to an id and not to wording
 * in one language. Some ids are complete, while the prefixes have to be joined with the id of an
 * ability, badge or achievement before they name a text. An id used here needs an entry of exactly
 * the same spelling in the locale.
 */
#pragma once

#include <string_view>

namespace Qelvar::Constants {

/// Ids of the locale's texts.
namespace SID {
inline constexpr std::string_view UI_SQUAD_ENTRY_UNLOCK_HINT = "SID_UI_SQUAD_ENTRY_UNLOCK_HINT";
inline constexpr std::string_view SQUAD_UNIT_DEAD_POPUP = "SID_SQUAD_UNIT_DEAD_POPUP";
inline constexpr std::string_view LEVEL = "SID_LEVEL";
inline constexpr std::string_view GET = "SID_GET";
inline constexpr std::string_view NOT_ENOUGH_RESOURCES = "SID_NOT_ENOUGH_RESOURCES";
inline constexpr std::string_view CLAIM = "SID_CLAIM";
inline constexpr std::string_view GO = "SID_GO";
inline constexpr std::string_view NO_ADS_AVAILABLE = "SID_NO_ADS_AVAILABLE";
inline constexpr std::string_view UNLOCKS_IN_FUTURE_UPDATES = "SID_UNLOCKS_IN_FUTURE_UPDATES";
// The name shortens "PREVIOUS", but the id spells it out.
inline constexpr std::string_view COMPLETE_PREV_LEVELS = "SID_COMPLETE_PREVIOUS_LEVELS";

// The prefixes end in an underscore, so the id is appended directly. UIBadgeInfo joins
// BADGE_DESC_PREFIX and "DODGES" into "SID_BADGE_DESC_DODGES".
inline constexpr std::string_view ABILITY_TREE_NAME_PREFIX = "SID_ABILITY_TREE_NAME_";
inline constexpr std::string_view ABILITY_TITLE_PREFIX = "SID_ABILITY_TITLE_";
inline constexpr std::string_view ABILITY_DESC_PREFIX = "SID_ABILITY_DESC_";
inline constexpr std::string_view BADGE_DESC_PREFIX = "SID_BADGE_DESC_";
inline constexpr std::string_view ACHIEVEMENT_DESC_PREFIX = "SID_ACH_DESC_";
inline constexpr std::string_view ACHIEVEMENT_TITLE_PREFIX = "SID_ACH_TITLE_";
} // namespace SID

namespace SID::Notification {
// Each notification has a title and a description, so a new one needs two ids.
inline constexpr std::string_view HOURS_8_TITLE = "SID_NOTIF_HOURS_8_TITLE";
inline constexpr std::string_view HOURS_8_DESC = "SID_NOTIF_HOURS_8_DESC";
inline constexpr std::string_view DAY_1_TITLE = "SID_NOTIF_DAY_1_TITLE";
inline constexpr std::string_view DAY_1_DESC = "SID_NOTIF_DAY_1_DESC";
inline constexpr std::string_view DAY_2_TITLE = "SID_NOTIF_DAY_2_TITLE";
inline constexpr std::string_view DAY_2_DESC = "SID_NOTIF_DAY_2_DESC";
inline constexpr std::string_view DAY_3_TITLE = "SID_NOTIF_DAY_3_TITLE";
inline constexpr std::string_view DAY_3_DESC = "SID_NOTIF_DAY_3_DESC";
inline constexpr std::string_view DAY_7_TITLE = "SID_NOTIF_DAY_7_TITLE";
inline constexpr std::string_view DAY_7_DESC = "SID_NOTIF_DAY_7_DESC";
} // namespace SID::Notification

namespace SID::Quest {
// This nested Quest is separate from Constants::Quest, which holds no text ids.
inline constexpr std::string_view QUEST_BOMB_COMPLETE = "SID_QUEST_BOMB_COMPLETE";
inline constexpr std::string_view QUEST_RESCUE_COMPLETE = "SID_QUEST_RESCUE_COMPLETE";
inline constexpr std::string_view QUEST_COLLECT_COMPLETE = "SID_QUEST_COLLECT_COMPLETE";
} // namespace SID::Quest

} // namespace Qelvar::Constants
