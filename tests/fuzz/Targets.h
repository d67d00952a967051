#pragma once

#include "platform/core/Engine.h"

#include <array>
#include <string_view>

/// Each target hands any bytes to one reader of outside input, and throws `std::logic_error` when the reader breaks a
/// promise. `main.cpp` calls them, under libFuzzer or replaying the files of `corpus/`.
namespace Tests::Fuzz {

void PreferencesText(std::string_view a_bytes);
void SavedRecord(std::string_view a_bytes);
void PayloadText(std::string_view a_bytes);
void RichTextLayout(std::string_view a_bytes);
void TemplateFile(std::string_view a_bytes);

/// Whether one of the target's readers takes the bytes as they are: they read, nothing is repaired or left out, and
/// nothing is logged at any level. Each tells what reading whole means for its reader.
bool PreferencesTextReadsWhole(std::string_view a_bytes);
bool SavedRecordReadsWhole(std::string_view a_bytes);
bool PayloadTextReadsWhole(std::string_view a_bytes);
bool RichTextLayoutReadsWhole(std::string_view a_bytes);
bool TemplateFileReadsWhole(std::string_view a_bytes);

struct Target {
    /// Also the name of its folder in `corpus/`.
    std::string_view name;
    void (*run)(std::string_view);
    /// What a well-formed seed of `corpus/`, one whose name ends in `.good`, must pass.
    bool (*readsWhole)(std::string_view);
};

/// The name's ending that marks a seed as well formed.
inline constexpr std::string_view WellFormed = ".good";

inline constexpr std::array Targets{Target{"preferences", PreferencesText, PreferencesTextReadsWhole},
                                    Target{"records", SavedRecord, SavedRecordReadsWhole},
                                    Target{"payloads", PayloadText, PayloadTextReadsWhole},
                                    Target{"rich_text", RichTextLayout, RichTextLayoutReadsWhole},
                                    Target{"templates", TemplateFile, TemplateFileReadsWhole}};

/// The engine that the targets need: the game's content, with the configuration loaded. Run from the project's root.
std::unique_ptr<Platform::Engine> StartEngine();

} // namespace Tests::Fuzz
