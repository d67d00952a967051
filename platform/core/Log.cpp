/*
 * Sends each line to the newest `Capture` or to standard error, after applying the verbosity
 * settings. Captures form a stack through `m_outer`, so they must end in the reverse order of
 * their creation. The verbosity lives in the engine's state, while the capture and the error count
 * are plain globals.
 */
#include "platform/core/Log.h"

#include "platform/core/EngineState.h"
#include "platform/core/LogVerbosity.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Platform::Log {

namespace {

Capture* g_capture = nullptr;
int g_errorCount = 0;

struct Verbosity {
    bool on = true;
    bool silenced = false;
};

bool IsVerbose() {
    const Verbosity* verbosity = FindEngineState<Verbosity>();
    return !verbosity || verbosity->on;
}

bool IsSilenced() {
    const Verbosity* verbosity = FindEngineState<Verbosity>();
    return verbosity && verbosity->silenced;
}

} // namespace

void SetVerbose(bool a_on) {
    EngineState<Verbosity>().on = a_on;
}

void Silence() {
    EngineState<Verbosity>().silenced = true;
}

void Write(ELevel a_level, std::string_view a_text) {
    // In the order of `ELevel`, whose value is the index here and in `m_lines`.
    static constexpr const char* prefixes[] = {"info", "warning", "error"};
    const auto level = static_cast<std::size_t>(a_level);
    // Comes before the count, so a silenced error does not raise `ErrorCount`.
    if (IsSilenced()) return;
    if (a_level == ELevel::Error) ++g_errorCount;
    if (g_capture)
        g_capture->m_lines[level].emplace_back(a_text);
    else if (a_level == ELevel::Error || IsVerbose())
        std::fprintf(stderr, "%s: %.*s\n", prefixes[level], static_cast<int>(a_text.size()), a_text.data());
}

// Writes directly, so neither a `Capture` nor `Silence` can hide the last message before the
// abort.
void Fatal(const char* a_text) {
    std::fprintf(stderr, "fatal: %s\n", a_text);
    std::abort();
}

int ErrorCount() {
    return g_errorCount;
}

Capture::Capture() : m_outer(std::exchange(g_capture, this)) {}

Capture::~Capture() {
    g_capture = m_outer;
}

std::vector<std::string> Capture::Take(ELevel a_level) {
    return std::exchange(m_lines[static_cast<std::size_t>(a_level)], {});
}

} // namespace Platform::Log
