/*
 * Holds the asset addresses and pool tags that the game uses to find its content, and the two
 * functions that complete a partial address. Prefab joins a folder and an id into the address of a
 * template, and SubAsset names one part inside an atlas or model file. The constants are plain
 * text that the compiler cannot check against the content, so a moved or renamed asset needs its
 * address changed here as well.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Qelvar::Constants {

/// Asset addresses and their prefixes. content/catalogue.json says where each is found.
namespace Path {
inline constexpr std::string_view CONFIG_PREFAB = "Assets/_Qelvar/Prefabs/General/Configs.prefab";
// Some folders here end in a slash and others, such as SUBJECTS_DIR, do not. Prefab accepts both,
// but code that joins the text itself has to know which form it has.
inline constexpr std::string_view ROOMS_DIR = "Assets/_Qelvar/Prefabs/Rooms/";
inline constexpr std::string_view SUBJECTS_DIR = "Assets/_Qelvar/Prefabs/Subjects";
inline constexpr std::string_view PICKUPS_DIR = "Assets/_Qelvar/Prefabs/Pickups";
inline constexpr std::string_view PROJECTILES_FOLDER = "Assets/_Qelvar/Prefabs/Gun/Projectiles/";
inline constexpr std::string_view ACTION_QUEST_POINT_FOLDER = "Assets/_Qelvar/Prefabs/Action/Quests/";
inline constexpr std::string_view SUBJECT_VISUALS_DIR = "Assets/_QelvarVisual/Prefabs/SubjectsVisuals";
inline constexpr std::string_view VFX_FOLDER = "Assets/_QelvarVisual/Prefabs/VFX/";
inline constexpr std::string_view EMOJI_VFX_FOLDER = "Assets/_QelvarVisual/Prefabs/VFX/EMOJI/";
inline constexpr std::string_view VFX_RES_BUNCH_PREFAB = "Assets/_QelvarVisual/Prefabs/UI/UIResVFXBunch.prefab";
inline constexpr std::string_view EQUIPMENT_PREFABS_FOLDER = "Assets/_QelvarVisual/Prefabs/Equipment/";
inline constexpr std::string_view EQUIPMENT_BODY_FBX = "Assets/_QelvarVisual/Art/3D/Bodies.fbx";
inline constexpr std::string_view UI_ICONS_ATLAS = "Assets/_QelvarVisual/Art/2D/UIKit/icons/T_Icons.spriteatlasv2";
inline constexpr std::string_view BOOST_ICONS_FOLDER = "Assets/_QelvarVisual/Art/2D/BoostIcons/";
inline constexpr std::string_view ITEMS_ICONS_ATLAS = "Assets/_QelvarVisual/Art/2D/ItemIcons/T_RESOURCE_ATLAS.png";
// EquipmentIconAddress appends the type's name directly to this, so the closing slash is needed.
inline constexpr std::string_view EQUIPMENT_ICONS_FOLDER = "Assets/_QelvarVisual/Art/2D/EquipmentIcons/";
inline constexpr std::string_view ABILITY_ICONS_ATLAS =
    "Assets/_QelvarVisual/Art/2D/AbilityIcons/ABILITY_ICONS_ATLAS.spriteatlasv2";
// BadgeIconAddress puts a sprite name in square brackets straight after this, so it has to stay a
// file address without a closing slash.
inline constexpr std::string_view BADGE_ICONS_ATLAS =
    "Assets/_QelvarVisual/Art/2D/BadgeIcons/T_ICON_BADGES.spriteatlasv2";
inline constexpr std::string_view LEVELS_ILLUSTRATIONS_ATLAS =
    "Assets/_QelvarVisual/Art/2D/LevelIllustrations/LEVELS_ILLUSTRATION_ATLAS.spriteatlasv2";
inline constexpr std::string_view BODY_EFFECTS_ICONS_ATLAS =
    "Assets/_QelvarVisual/Art/2D/EffectsIcons/BODY_EFFECT_ICONS_ATLAS.spriteatlasv2";
inline constexpr std::string_view ACHIEVEMENTS_ICONS_ATLAS =
    "Assets/_QelvarVisual/Art/2D/Achievements/ACHIEVEMENTS_ICONS_ATLAS.spriteatlasv2";
inline constexpr std::string_view SHOP_ENTRIES_ICONS_ATLAS =
    "Assets/_QelvarVisual/Art/2D/Shop/SHOP_ENTRIES_ATLAS.spriteatlasv2";

/// The template of that id in a folder, which may or may not end in a slash.
inline std::string Prefab(std::string_view a_folder, std::string_view a_id) {
    // Only the local view is shortened, and by one slash at most. With ROOMS_DIR and "R_LOBBY" the
    // result is "Assets/_Qelvar/Prefabs/Rooms/R_LOBBY.prefab", with a single slash before the id.
    if (a_folder.ends_with('/')) a_folder.remove_suffix(1);
    return fmt::format("{0}/{1}.prefab", a_folder, a_id);
}

/// A sprite of an atlas, or a mesh of a model file.
inline std::string SubAsset(std::string_view a_file, std::string_view a_name) {
    // For example, UI_ICONS_ATLAS and "X" give the atlas address followed by "[X]".
    return fmt::format("{}[{}]", a_file, a_name);
}
} // namespace Path

/// Tags of the object pool, then addresses of effect templates.
namespace VFX {
// These three are tags for PlayVFXFromPool and not addresses, so PlayVFXByAddress cannot use them.
inline constexpr std::string_view LEGO_COLORED = "VFX_LEGO_PARTS_BLOW_COLORED";
inline constexpr std::string_view LEGO_BLOW = "VFX_LEGO_PARTS_BLOW";
inline constexpr std::string_view DELTA_SCORE = "VFX_DeltaScoreVisual";

// From here on the values are full addresses for PlayVFXByAddress. HIT equals what Prefab gives
// for VFX_FOLDER and "VFX_Hit".
inline constexpr std::string_view HIT = "Assets/_QelvarVisual/Prefabs/VFX/VFX_Hit.prefab";
inline constexpr std::string_view HIT_CRIT = "Assets/_QelvarVisual/Prefabs/VFX/VFX_HitCrit.prefab";
inline constexpr std::string_view DODGE = "Assets/_QelvarVisual/Prefabs/VFX/VFX_Dodge.prefab";
inline constexpr std::string_view HEAL = "Assets/_QelvarVisual/Prefabs/VFX/VFX_Heal.prefab";
inline constexpr std::string_view UPGRADE = "Assets/_QelvarVisual/Prefabs/VFX/VFX_UPGRADE.prefab";
inline constexpr std::string_view DEAD_GAZE = "Assets/_QelvarVisual/Prefabs/VFX/VFX_DEADGAZE.prefab";
inline constexpr std::string_view INVULNERABILITY = "Assets/_QelvarVisual/Prefabs/VFX/VFX_INVULNERABILITY.prefab";
inline constexpr std::string_view LVL_UP = "Assets/_QelvarVisual/Prefabs/VFX/VFX_LVLUP.prefab";
inline constexpr std::string_view QUEST_BOMB = "Assets/_QelvarVisual/Prefabs/VFX/VFX_QUEST_BOMB.prefab";
// The emoji effects lie one folder deeper, under EMOJI_VFX_FOLDER.
inline constexpr std::string_view EMOJI_POSITIVE = "Assets/_QelvarVisual/Prefabs/VFX/EMOJI/VFX_EmojiPositive.prefab";
inline constexpr std::string_view EMOJI_NEGATIVE = "Assets/_QelvarVisual/Prefabs/VFX/EMOJI/VFX_EmojiNegative.prefab";
} // namespace VFX

} // namespace Qelvar::Constants
