#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's key-value store. All changes of a frame reach the disk together: at its end, on focus loss and on quit.
/// A key that is absent, or holds the other kind of value (number or text), reads as the default. So does a member of a
/// kind that this version never writes, which the file keeps as it stood until the key is set or deleted.
namespace Platform::Preferences {

/// Locks the engine's data folder and loads `preferences.json`, as the store's first use would. Gives a message for the
/// player when the folder cannot be used. An engine without a data folder keeps its preferences in memory.
[[nodiscard]] std::optional<std::string> Open();

bool HasKey(std::string_view a_key);
void DeleteKey(std::string_view a_key);

int GetInt(std::string_view a_key, int a_default = 0);
float GetFloat(std::string_view a_key, float a_default = 0);
std::string GetString(std::string_view a_key, std::string_view a_default = {});

void SetInt(std::string_view a_key, int a_value);
void SetFloat(std::string_view a_key, float a_value);
void SetString(std::string_view a_key, std::string_view a_value);

/// The text under the key in the backup beside the file, as it was when the store was loaded.
std::string GetBackupString(std::string_view a_key, std::string_view a_default = {});
/// Keeps the file as the store loaded it beside it, for when a reader had to repair or leave out what it held: once a
/// run, and never over an earlier copy.
void KeepAsLoaded();

/// Lets go of the folder as a killed process would: nothing uncommitted, and no later change, is ever written.
void Abandon();

} // namespace Platform::Preferences
