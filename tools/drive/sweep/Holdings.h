#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Qelvar::Drive {

/// What a game holds of the player's progress, one value an entry. A key begins with the name of the record that
/// holds it ("ItemStore_Player CURRENCY_SOFT", "SQUAD_DATA member C_MEDIC", "VISITED_TIME /visitedTimes/12"), except
/// for `pieces`: every owner's count of a piece of equipment together.
using Holdings = std::map<std::string, std::string>;

namespace Hold {

inline constexpr std::string_view PlayerStore = "ItemStore_Player";
inline constexpr std::string_view NewItems = "ItemStore_NewItems";
inline constexpr std::string_view Squad = "SQUAD_DATA";
inline constexpr std::string_view Achievements = "Corvel_Achievements";
inline constexpr std::string_view Pieces = "pieces";
/// The level that the map shows first: chosen again from the player's progress whenever the map opens, which is the
/// only way into a level, and read only in a level, so that what stood there before is never read.
inline constexpr std::string_view SelectedLevel = "SELECTED_LEVEL";
/// The language as the game took it, beside the value that the file holds.
inline constexpr std::string_view LanguageAsRead = "LANG (as read)";
/// Says what the save is when it is not a file that reads.
inline constexpr std::string_view SaveItself = "preferences.json";

/// The records that the running game is asked about, not read from its file.
bool IsHeldInGame(std::string_view a_record);

/// What the running game holds of its stores, squad and achievements, once it has read them.
Holdings InGame();
/// Every other member of the saved file, each record read with the file's key and taken apart into its values.
Holdings InFile(const std::filesystem::path& a_dataFolder);

/// The record that a key belongs to; `pieces` belong to the player's store and the squad both.
std::string_view RecordOf(std::string_view a_key);
/// The key is the entry or lies within it.
bool Covers(std::string_view a_entry, std::string_view a_key);

} // namespace Hold

} // namespace Qelvar::Drive
