#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// Lines go to the standard error stream, or to the newest `Capture` while one lives.
namespace Platform::Log {

enum class ELevel { Info, Warning, Error };

void Write(ELevel a_level, std::string_view a_text);

/// For a broken invariant of the program, never for bad input.
[[noreturn]] void Fatal(const char* a_text);

/// Error lines written since the process began, captured ones included.
int ErrorCount();

inline void Info(std::string_view a_text) {
    Write(ELevel::Info, a_text);
}

inline void Warning(std::string_view a_text) {
    Write(ELevel::Warning, a_text);
}

inline void Error(std::string_view a_text) {
    Write(ELevel::Error, a_text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> a_format, const First& a_first, const Rest&... a_rest) {
    Info(fmt::format(a_format, a_first, a_rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> a_format, const First& a_first, const Rest&... a_rest) {
    Warning(fmt::format(a_format, a_first, a_rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> a_format, const First& a_first, const Rest&... a_rest) {
    Error(fmt::format(a_format, a_first, a_rest...));
}

/// Keeps the log's lines instead of printing them.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    /// Removes and returns the lines of one level.
    std::vector<std::string> Take(ELevel a_level);

private:
    friend void Write(ELevel a_level, std::string_view a_text);

    std::vector<std::string> m_lines[3];
    Capture* m_outer;
};

} // namespace Platform::Log
