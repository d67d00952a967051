/*
 * Gives one shared spelling to the names that code, content and saved data have to agree on,
 * grouped in nested namespaces by where they are used. The inline constants can be included in
 * many source files and still be one entity each. Since the values are matched as text, a constant
 * can be renamed freely in code, but a changed value has to change wherever the same text is
 * written. Two enums stand beside the strings, each with a list of its names, and both are brought
 * into the outer namespace at the end.
 */
#pragma once

// The game's vocabulary: every literal that crosses from one component to another, or into content.

#include "game/Game.h"
#include "game/flow/vocabulary/Addresses.h"
#include "game/flow/vocabulary/TextIds.h"
#include "platform/core/BuildSettings.h"

#include <array>
#include <string_view>

namespace Qelvar::Constants {

/// The id of every `Attribute`. The names are also used in content and in the names of the attributes' icons.
enum class EAttributes {
    // Starting at -1 puts ZERO at 0 and lets the others count up to VISUAL_SCALE_COEF at 25. An
    // entry inserted in the middle shifts the numbers of those after it.
    NONE = -1,
    ZERO,
    SPEED,
    CAPACITY_IN,
    CAPACITY_OUT,
    TIMER,
    LIVES,
    HEALTH,
    DAMAGE,
    RANGE,
    DAMAGE_MELEE,
    DAMAGE_RANGE,
    PERCEPTION,
    PROJECTILE_SPEED,
    CRIT_CHANCE,
    CRIT_DAMAGE_MF,
    HEALTH_REGEN,
    RANGE_MELEE,
    MELEE_COOLDOWN,
    RANGE_COOLDOWN,
    ARMOR,
    AMMO,
    RELOAD_TIME,
    PICKUP_RADIUS,
    PROJECTILE_PENETRATION,
    DODGE_CHANCE,
    VISUAL_SCALE_COEF
};
// This repeats the enumerators by hand, so a new attribute has to be added both above and here.
// Constants.cpp registers the names of this enum with AttributeId.
ENUM_NAMES(EAttributes, NONE, ZERO, SPEED, CAPACITY_IN, CAPACITY_OUT, TIMER, LIVES, HEALTH, DAMAGE, RANGE, DAMAGE_MELEE,
           DAMAGE_RANGE, PERCEPTION, PROJECTILE_SPEED, CRIT_CHANCE, CRIT_DAMAGE_MF, HEALTH_REGEN, RANGE_MELEE,
           MELEE_COOLDOWN, RANGE_COOLDOWN, ARMOR, AMMO, RELOAD_TIME, PICKUP_RADIUS, PROJECTILE_PENETRATION,
           DODGE_CHANCE, VISUAL_SCALE_COEF)

/// Item types and ids of the player's store and the mode store.
namespace Item {
// IsSquadType accepts any type that starts with this text, so an unrelated type must not begin
// with "SQUAD".
inline constexpr std::string_view TYPE_SQUAD = "SQUAD";
inline constexpr std::string_view TYPE_HIDDEN = "HIDDEN";
inline constexpr std::string_view TYPE_STATS = "STATS";
// Matched as a prefix by IsCurrency, so a type such as "CURRENCY_X" would count as currency too.
inline constexpr std::string_view TYPE_CURRENCY = "CURRENCY";
// This is also the beginning of TYPE_QUEST_COMPLETE. A prefix test for "QUEST" would take in
// completed quests, whereas IsQuestComplete tests the longer text and leaves plain quests out.
inline constexpr std::string_view TYPE_QUEST = "QUEST";
inline constexpr std::string_view TYPE_QUEST_COMPLETE = "QUEST_COMPLETE";
inline constexpr std::string_view TYPE_BOOST = "BOOST";
// Starts with the whole of TYPE_ATTRIBUTE, so the two can be told apart only by comparing the
// complete type.
inline constexpr std::string_view TYPE_ATTRIBUTE_BONUS = "ATTRIBUTE_BONUS";
inline constexpr std::string_view TYPE_ATTRIBUTE = "ATTRIBUTE";
inline constexpr std::string_view TYPE_RARITY = "RARITY";
inline constexpr std::string_view TYPE_LEVEL = "LEVEL";
inline constexpr std::string_view TYPE_ROOM = "ROOM";
// The equipment types begin with TYPE_EQUIP_PREFIX, which is all that IsEquipment looks at. A new
// equipment type needs that beginning to be recognised, and other items must not have it.
inline constexpr std::string_view TYPE_EQUIP_BODY = "EQUIP_BODY";
inline constexpr std::string_view TYPE_EQUIP_GUN_RANGE = "EQUIP_GUN_RANGE";
inline constexpr std::string_view TYPE_EQUIP_GUN_MELEE = "EQUIP_GUN_MELEE";
// Ends in an underscore because the rest of the type follows it. Such a type is neither a level to
// IsLevel, which compares the whole text, nor a badge to IsBadge, which wants "BADGE" at the very
// start.
inline constexpr std::string_view TYPE_LEVEL_BADGES_PREFIX = "LEVEL_BADGES_";
inline constexpr std::string_view TYPE_EQUIP_PREFIX = "EQUIP_";

// Item text is written as TYPE:ID:AMOUNT with bars between the items, so neither a type nor an id
// may contain a colon or a bar.
inline constexpr std::string_view ID_SOFT = "SOFT";
inline constexpr std::string_view ID_XP = "XP";
inline constexpr std::string_view ID_INDEX = "INDEX";
inline constexpr std::string_view ID_PROGRESS = "PROGRESS";
inline constexpr std::string_view ID_ADS_WATCH = "ADS_WATCH";
inline constexpr std::string_view ID_RESCUE = "RESCUE";
inline constexpr std::string_view ID_BOMB = "BOMB";
inline constexpr std::string_view ID_COLLECT = "COLLECT";
inline constexpr std::string_view ID_BOSS_FRAG = "BOSS_FRAG";
inline constexpr std::string_view ID_FRAG = "FRAG";
inline constexpr std::string_view ID_SLOT = "SLOT";
inline constexpr std::string_view ID_ROOM_LOBBY = "R_LOBBY";
} // namespace Item

namespace Item::BADGES {
// IsBadge tests for this type as a prefix. The ids below tell the badges apart.
inline constexpr std::string_view TYPE = "BADGE";
// A badge's id also becomes part of its icon's address and of its description's text id.
// KILLS_CRIT, for example, leads to the sprite "T_ICON_BADGE_KILLS_CRIT" and the text
// "SID_BADGE_DESC_KILLS_CRIT", so a new id needs both.
inline constexpr std::string_view LEVEL_COMPLETE = "LEVEL_COMPLETE";
inline constexpr std::string_view ELAPSED_TIME = "ELAPSED_TIME";
inline constexpr std::string_view KILLS_CRIT = "KILLS_CRIT";
inline constexpr std::string_view KILLS_MELEE = "KILLS_MELEE";
inline constexpr std::string_view KILLS_RANGE = "KILLS_RANGE";
inline constexpr std::string_view KILLS_TOTAL = "KILLS_TOTAL";
inline constexpr std::string_view LIVES_LOST = "LIVES_LOST";
inline constexpr std::string_view DODGES = "DODGES";
inline constexpr std::string_view KILLED_BOSSES = "KILLED_BOSSES";
inline constexpr std::string_view XP_COLLECTED = "XP_COLLECTED";
inline constexpr std::string_view QUEST_RESCUE = "QUEST_RESCUE";
inline constexpr std::string_view QUEST_BOMB = "QUEST_BOMB";
inline constexpr std::string_view QUEST_COLLECT = "QUEST_COLLECT";
} // namespace Item::BADGES

namespace Subject {
inline constexpr std::string_view PLAYER = "SUBJECT_PLAYER";
inline constexpr std::string_view ALLY = "SUBJECT_ALLY";
inline constexpr std::string_view RESCUE = "SUBJECT_RESCUE";
inline constexpr std::string_view VISUAL_DEFAULT = "VISUAL_SUBJECT_GENERAL";
inline constexpr std::string_view REVIVE_TIMER = "REVIVE_TIMER";

/// What can happen to a unit, besides a change of its attributes.
enum class ESomeEvents { SHOT, REVIVE, XP_ADD, DODGE, AMMO_EMPTY, NEW_ABILITY, QUEST_COMPLETE, OTHER };
// As with EAttributes, a new event goes into the enum and into this list.
ENUM_NAMES(ESomeEvents, SHOT, REVIVE, XP_ADD, DODGE, AMMO_EMPTY, NEW_ABILITY, QUEST_COMPLETE, OTHER)
} // namespace Subject

/// The keys of a subject's payload.
namespace Subject::DataKeys {
// "SUBJECT" is also how the next key begins, so keys have to be compared whole.
inline constexpr std::string_view SUBJECT = "SUBJECT";
inline constexpr std::string_view SUBJECT_VISUAL = "SUBJECT_VISUAL";
inline constexpr std::string_view INVENTORY = "INVENTORY";
inline constexpr std::string_view SPAWN_ON_DESTROY = "SPAWN_ON_DESTROY";
} // namespace Subject::DataKeys

namespace Scene {
inline constexpr std::string_view LOADING = "LOADING";
inline constexpr std::string_view LOBBY = "LOBBY";
inline constexpr std::string_view ACTION = "ACTION";
// Written in mixed case, unlike the other scene names.
inline constexpr std::string_view UI_GENERAL = "UIGeneral";
} // namespace Scene

namespace SaveKeys {
// Data stored under one of these keys is not found again once the key's text changes.
inline constexpr std::string_view PLAYER_ITEM_STORE = "ItemStore_Player";
inline constexpr std::string_view PLAYER_NEW_ITEMS_TRACK = "ItemStore_NewItems";
inline constexpr std::string_view BOOSTS = "BOOSTS";
inline constexpr std::string_view SQUAD_DATA = "SQUAD_DATA";
inline constexpr std::string_view SELECTED_LEVEL = "SELECTED_LEVEL";
inline constexpr std::string_view HAPTIC_ENABLE = "HAPTIC_ENABLE";
} // namespace SaveKeys

namespace ADPlacement {
// The values start with "r_" or "i_", which the constants' names leave out, and the words are not
// always divided alike: ACTION_GAME_OVER is "i_action_gameover". Use the constant and do not
// derive the text from its name.
inline constexpr std::string_view PLAYER_UNIT_REVIVE = "r_player_unit_revive";
inline constexpr std::string_view SQUAD_UNIT_REVIVE = "r_squad_unit_revive";
inline constexpr std::string_view SQUAD_UNIT_SUPPORT = "r_squad_unit_support";
inline constexpr std::string_view LOBBY_SHOP_EQUIPMENT = "r_lobby_shop_equipment";
inline constexpr std::string_view LOBBY_SQUAD_EQUIPMENT_UPGRADE = "r_lobby_squad_equipment_upgrade";
inline constexpr std::string_view ACTION_GET_ALL_SKILLS = "r_action_get_all_skills";
inline constexpr std::string_view AD_BREAK = "i_adbreak";
inline constexpr std::string_view ACTION_GAME_OVER = "i_action_gameover";
inline constexpr std::string_view LOBBY_GO_ACTION = "i_lobby_goaction";
} // namespace ADPlacement

namespace Sound {
inline constexpr std::string_view NEW_OBJECT = "NewObject";
inline constexpr std::string_view PICKUP_ITEM = "PickupItem";
inline constexpr std::string_view CASH = "Cash";
inline constexpr std::string_view STEP = "Step";
inline constexpr std::string_view STEP_HEAVY = "StepHeavy";
inline constexpr std::string_view GO = "Go";
inline constexpr std::string_view POWER_UP = "PowerUp";
// Differs from Item::TYPE_QUEST_COMPLETE, whose text is "QUEST_COMPLETE"; the two are not
// interchangeable.
inline constexpr std::string_view QUEST_COMPLETE = "QuestComplete";
inline constexpr std::string_view YEAH = "Yeah";
inline constexpr std::string_view SWIPE = "Swipe";
inline constexpr std::string_view SWOOSH = "Swoosh";
inline constexpr std::string_view SWOOSH_SUCCESS = "SwooshSuccess";
} // namespace Sound

namespace Animations {
inline constexpr std::string_view Parameter_Moving = "Moving";
inline constexpr std::string_view Parameter_Attack_Melee = "Attack_Melee";
inline constexpr std::string_view Parameter_Attack_Ranged = "Attack_Ranged";
inline constexpr std::string_view Parameter_Dead = "Dead";
inline constexpr std::string_view Parameter_SpeedMultiplier = "SpeedMultiplier";
inline constexpr std::string_view Parameter_MoveAimAngle = "MoveAimAngle";
inline constexpr std::string_view Parameter_GunType = "GunType";
// The text has no underscore, although the constant's name has one and "Attack_Melee" above keeps
// its own.
inline constexpr std::string_view Parameter_AttackSpeed_Multiplier = "AttackSpeedMultiplier";
} // namespace Animations

namespace Levels {
inline constexpr std::string_view ACTION_LEVEL_ENEMY_BOX_PREFIX = "BOX_ACTION_";
inline constexpr float ACTION_LEVEL_DIFFICULTY_GROWTH_PERCENT = 0.1F;
inline constexpr int BOSS_HEALTH_COEF = 50;
} // namespace Levels

namespace Effects {
// The id of an effect. VFX::INVULNERABILITY has the same short name but holds the address of a
// template, so keep the namespace in view when using either.
inline constexpr std::string_view INVULNERABILITY = "E_INVULNERABILITY";
} // namespace Effects

namespace Abilities::Implementation {
// Two of the names below end in this same text, so an implementation has to be chosen by its
// complete name.
inline constexpr std::string_view EFFECTS_APPLIER = "EFFECTS_APPLIER";
inline constexpr std::string_view SHOT_DATA_MODIFIER = "SHOT_DATA_MODIFIER";
inline constexpr std::string_view ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER = "ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER";
inline constexpr std::string_view ON_SOME_EVENT_EFFECTS_APPLIER = "ON_SOME_EVENT_EFFECTS_APPLIER";
inline constexpr std::string_view SPAWN_ON_ENEMY_DEAD = "SPAWN_ON_ENEMY_DEAD";
inline constexpr std::string_view SPAWN_ON_SOME_EVENT = "SPAWN_ON_SOME_EVENT";
} // namespace Abilities::Implementation

namespace Layers::Name {
inline constexpr std::string_view PLAYER_MOVE_OBSTACLE = "PlayerMoveObstacle";
inline constexpr std::string_view SUBJECTS = "Subjects";
} // namespace Layers::Name

namespace Layers::Index {
// Indices and not bit masks: as a bit, index 14 would be 1 << 14, or 16384. In each pair the
// enemies come first and the allies have the next number.
inline constexpr int SUBJECTS_ENEMIES = 14;
inline constexpr int SUBJECTS_ALLIES = 15;
inline constexpr int PERCEPTION_ENEMIES = 16;
inline constexpr int PERCEPTION_ALLIES = 17;
} // namespace Layers::Index

namespace Squad {
inline constexpr int MAX_SQUAD_SIZE = 7;
} // namespace Squad

namespace Quest {
inline constexpr std::string_view RESCUE_POINT = "RESCUE_POINT";
inline constexpr std::string_view RESCUE_ESCAPE_POINT = "RESCUE_ESCAPE_POINT";
inline constexpr std::string_view BOMB_POINT = "BOMB_POINT";
inline constexpr std::string_view COLLECT_POINT = "COLLECT_POINT";
/// The bodies that a captive may wear.
inline constexpr std::array<std::string_view, 5> RESCUE_CANDIDATES{"C_GIRLPINK", "C_P_BUNNY", "C_HAZARDYELLOW",
                                                                   "C_JEDI", "C_P_TURTLE"};
} // namespace Quest

namespace Analytics::Name {
// Event names are sent as text, so a changed one counts as a different event from those recorded
// before.
inline constexpr std::string_view LEVEL_START = "level_start";
inline constexpr std::string_view LEVEL_END = "level_end";
} // namespace Analytics::Name

namespace Analytics::Parameters {
inline constexpr std::string_view ACTION_LEVEL_INDEX = "index";
inline constexpr std::string_view ACTION_LEVEL_RESULT = "result";
inline constexpr std::string_view ACTION_LEVEL_COMPLETION_PERCENT = "completion_percent";
} // namespace Analytics::Parameters

namespace URL {
// Takes its text from the build settings, where the other strings here are literals, and so is not
// constexpr.
inline const std::string_view& PRIVACY_POLICY = BuildSettings::PrivacyUrl;
} // namespace URL

} // namespace Qelvar::Constants

namespace Qelvar {

using Constants::EAttributes;
using Constants::Subject::ESomeEvents;

} // namespace Qelvar
