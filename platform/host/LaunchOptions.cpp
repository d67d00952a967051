/*
 * Reads a window size from text, and searches upwards from the program for its content.
 */
#include "platform/host/LaunchOptions.h"

#include "platform/core/Strings.h"

#include <SDL.h>

#include <memory>

namespace Platform {

std::optional<glm::ivec2> ParseWindowSize(std::string_view a_text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    const std::vector<std::string_view> sides = Split(a_text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0, which the range check refuses: "540xabc" gives 540 and
    // 0, and 0 is clamped to 64.
    const glm::ivec2 size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    if (size != glm::clamp(size, Smallest, Largest)) return std::nullopt;
    return size;
}

std::optional<std::filesystem::path> FindContentFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    if (!programFolder) return std::nullopt;
    // Ends at the root, which has no relative part and is not searched itself.
    for (std::filesystem::path folder = programFolder.get(); folder.has_relative_path();
         folder = folder.parent_path()) {
        std::error_code error;
        if (std::filesystem::is_directory(folder / "content", error)) return folder / "content";
    }
    return std::nullopt;
}

} // namespace Platform
