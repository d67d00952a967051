#include "platform/host/Launch.h"

#include "platform/assets/Assets.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"
#include "platform/host/Device.h"
#include "platform/host/InputTrace.h"
#include "platform/host/PackageSource.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/scene/Scenes.h"

#include <SDL.h>

#include <malloc.h>

namespace Platform {

namespace {

/// The `content` folder beside the program, or beside the nearest folder above it that has one.
std::optional<std::filesystem::path> FindContentFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    if (!programFolder) return std::nullopt;
    for (std::filesystem::path folder = programFolder.get(); folder.has_relative_path();
         folder = folder.parent_path()) {
        std::error_code error;
        if (std::filesystem::is_directory(folder / "content", error)) return folder / "content";
    }
    return std::nullopt;
}

/// Whatever the content lists, the game is made of: one file that does not load, and no run can be trusted to go on.
void StopOnBrokenContent(std::string_view a_problem) {
    Device::Stop(fmt::format("The game cannot go on, as its content did not load: {}", a_problem));
}

/// Left to itself, the C library hands the software renderer's buffers back to the system after every frame, and
/// faulting them in again takes longer than drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
#endif
}

} // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view a_text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    const std::vector<std::string_view> sides = Split(a_text, 'x');
    if (sides.size() != 2) return std::nullopt;
    glm::ivec2 size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    if (size != glm::clamp(size, Smallest, Largest)) return std::nullopt;
    return size;
}

std::unique_ptr<Engine> Launch(const LaunchOptions& a_options, std::uint64_t a_seed, std::string& o_problem) {
    KeepFreedMemory();
    const auto refuse = [&](std::string a_problem) {
        o_problem = std::move(a_problem);
        return nullptr;
    };

    EngineSettings settings{a_options.contentDirs, a_options.dataDir, a_seed, &PackageSource::Open};
    // A phone has no folder beside the program: there the content is the package's own assets.
    if (settings.contentDirs.empty())
        settings.contentDirs.push_back(FindContentFolder().value_or(std::filesystem::path()));
    for (const std::filesystem::path& folder : settings.contentDirs) {
        try {
            PackageSource(folder).Read(ContentIndex::FileName);
        } catch (const ReadError& error) {
            if (a_options.contentDirs.empty() && folder.empty())
                return refuse(fmt::format("No content was found: no content folder at or above the program, and no "
                                          "{} in the package or the working folder. Name the folder with --content.",
                                          ContentIndex::FileName));
            return refuse(ContentIndex::Lacking(error));
        }
    }

    auto engine = std::make_unique<Engine>(std::move(settings));
    Assets::HandleBrokenFiles(&StopOnBrokenContent);
    if (const std::optional<std::string> problem = Preferences::Open()) return refuse(*problem);
    if (!a_options.language.empty()) Device::SetLanguage(a_options.language);
    if (a_options.traceInput) TraceInput();
    if (a_options.scene.empty()) return engine;

    // What every scene needs is read before the first frame, so that a game that cannot go on stops before it has
    // written anything. The layers' names come with the physics.
    if (Assets::Has<PhysicsSettings>("physics")) Assets::Get<PhysicsSettings>("physics");
    // So is the text of every scene, a few small files: which scene a player meets first depends on the save, and the
    // one before it may already have written.
    for (const std::string& scene : Assets::Files().Addresses("scenes")) {
        try {
            Assets::Files().Find("scenes", scene)->ReadJson();
        } catch (const ReadError& error) {
            Assets::ReportBroken(error.what());
        }
    }

    if (!Assets::Files().Find("scenes", a_options.scene))
        return refuse(fmt::format("The content has no scene \"{}\".", a_options.scene));
    Scenes::Load(a_options.scene);
    return engine;
}

} // namespace Platform
