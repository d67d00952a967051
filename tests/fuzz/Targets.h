#pragma once

#include "platform/core/Engine.h"

#include <array>
#include <string_view>

/// Each target hands any bytes to one reader of outside input, and throws `std::logic_error` when the reader breaks a
/// promise. The fuzzer's `main.cpp` calls them, and so does the test that replays `corpus/`.
namespace Tests::Fuzz {

void PreferencesText(std::string_view a_bytes);
void SavedRecord(std::string_view a_bytes);
void PayloadText(std::string_view a_bytes);
void RichTextLayout(std::string_view a_bytes);
void TemplateFile(std::string_view a_bytes);

struct Target {
    /// Also the name of its folder in `corpus/`.
    std::string_view name;
    void (*run)(std::string_view);
};

inline constexpr std::array Targets{Target{"preferences", PreferencesText}, Target{"records", SavedRecord},
                                    Target{"payloads", PayloadText}, Target{"rich_text", RichTextLayout},
                                    Target{"templates", TemplateFile}};

/// The engine that the targets need: the game's content, with the configuration loaded. Run from the project's root.
std::unique_ptr<Platform::Engine> StartEngine();

} // namespace Tests::Fuzz
