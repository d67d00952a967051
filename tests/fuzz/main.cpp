#include "platform/core/Log.h"
#include "tests/fuzz/Targets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

namespace {

using Tests::Fuzz::Target;
using Tests::Fuzz::Targets;

const Target* g_target = nullptr;

} // namespace

/// libFuzzer leaves the options that begin with two dashes to us: `--target=records`.
extern "C" int LLVMFuzzerInitialize(int* a_count, char*** a_arguments) {
    for (const std::string_view argument : std::span(*a_arguments, static_cast<std::size_t>(*a_count)))
        for (const Target& target : Targets)
            if (argument == fmt::format("--target={}", target.name)) g_target = &target;
    if (!g_target) {
        for (const Target& target : Targets) Platform::Log::Info("--target={}", target.name);
        Platform::Log::Error("Name one of the targets above");
        std::exit(EXIT_FAILURE);
    }
    static const std::unique_ptr<Platform::Engine> engine = Tests::Fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* a_bytes, std::size_t a_size) {
    const Platform::Log::Capture silence;
    g_target->run({a_bytes, a_size});
    return 0;
}

#ifdef QELVAR_FUZZ_REPLAY

namespace {

/// The files named, and those in the folders named and below them, in order.
std::vector<std::filesystem::path> InputsOf(std::span<char*> a_paths) {
    std::vector<std::filesystem::path> inputs;
    for (const std::filesystem::path path : a_paths) {
        if (!is_directory(path)) {
            inputs.push_back(path);
            continue;
        }
        std::vector<std::filesystem::path> inFolder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file()) inFolder.push_back(entry.path());
        std::ranges::sort(inFolder);
        inputs.insert(inputs.end(), inFolder.begin(), inFolder.end());
    }
    return inputs;
}

/// Runs the target once over the input, and holds a well-formed one to reading whole. Says what went wrong, if
/// anything.
std::optional<std::string> Replay(const std::filesystem::path& a_input) {
    std::ifstream file(a_input, std::ios::binary);
    if (!file) return "cannot be read";
    const std::string bytes = (std::ostringstream() << file.rdbuf()).str();

    Platform::Log::Capture lines;
    try {
        g_target->run(bytes);
    } catch (const std::exception& broken) {
        return fmt::format("breaks a promise: {}", broken.what());
    }
    const auto levels = {Platform::Log::ELevel::Info, Platform::Log::ELevel::Warning, Platform::Log::ELevel::Error};
    // Only what the well-formed reading logs says why it failed.
    for (const auto level : levels) lines.Take(level);
    if (!a_input.filename().string().ends_with(Tests::Fuzz::WellFormed) || g_target->readsWhole(bytes))
        return std::nullopt;
    std::string why = "is well formed by its name, but does not read whole";
    for (const auto level : levels)
        for (const std::string& line : lines.Take(level)) why += fmt::format("\n    {}", line);
    return why;
}

} // namespace

/// Without libFuzzer: runs a target once over each file, as `qelvar-fuzz --target=templates
/// tests/fuzz/corpus/templates` does, and fails when any input breaks a promise or a well-formed one does not read
/// whole, or when there is none.
int main(int a_count, char** a_arguments) {
    LLVMFuzzerInitialize(&a_count, &a_arguments);
    std::vector<char*> paths;
    for (char* argument : std::span(a_arguments, static_cast<std::size_t>(a_count)).subspan(1))
        if (!std::string_view(argument).starts_with("--")) paths.push_back(argument);
    const std::vector<std::filesystem::path> inputs = InputsOf(paths);
    if (inputs.empty()) {
        Platform::Log::Error("No input to replay");
        return EXIT_FAILURE;
    }
    int failed = 0;
    for (const std::filesystem::path& input : inputs) {
        const std::optional<std::string> fault = Replay(input);
        if (fault) ++failed;
        Platform::Log::Write(fault ? Platform::Log::ELevel::Error : Platform::Log::ELevel::Info,
                             fault ? fmt::format("{} {}", input.string(), *fault) : input.string());
    }
    Platform::Log::Info("{} of {} inputs replayed cleanly", inputs.size() - failed, inputs.size());
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

#endif
