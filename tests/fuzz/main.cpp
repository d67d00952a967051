#include "platform/core/Log.h"
#include "tests/fuzz/Targets.h"

#include <cstdlib>
#include <span>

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
