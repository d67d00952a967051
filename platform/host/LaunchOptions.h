#pragma once

#include "platform/core/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What every program that runs the game can be told. Whatever is left empty, the program decides.
struct LaunchOptions {
    std::filesystem::path dataDir;
    /// A file in a later folder hides the same file in an earlier one.
    std::vector<std::filesystem::path> contentDirs;
    /// Stands in for the device's language.
    std::string language;
    std::optional<glm::ivec2> size;
    std::string scene = "BOOT";
};

/// "540x960". Nothing for a size that no screen has.
std::optional<glm::ivec2> ParseWindowSize(std::string_view a_text);

/// The `content` folder beside the program, or beside the nearest folder above it that has one.
std::optional<std::filesystem::path> FindContentFolder();

} // namespace Platform
