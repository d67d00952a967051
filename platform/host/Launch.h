#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

#include <filesystem>
#include <memory>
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
    /// Empty: none is loaded.
    std::string scene = "LOADING";
    /// Prints the keys and the focus as the game sees them change.
    bool traceInput = false;
};

/// "540x960". Nothing for a size that no screen has.
std::optional<glm::ivec2> ParseWindowSize(std::string_view a_text);

/// Starts the engine on its folders and asks for the first scene. Null when that cannot be done; `o_problem` then says
/// why, in one line.
std::unique_ptr<Engine> Launch(const LaunchOptions& a_options, std::uint64_t a_seed, std::string& o_problem);

} // namespace Platform
