#include "platform/host/Device.h"

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/LogVerbosity.h"
#include "platform/core/Preferences.h"

#include <algorithm>
#include <cctype>

namespace Platform::Device {

namespace {

struct State {
    std::string language = "en";
    bool keepsScreenAwake = false;
    Event<const std::string&> e_onOpenUrl;
    std::optional<std::string> stopReason;
};

bool IsWebAddress(std::string_view a_url) {
    const bool printable = std::ranges::all_of(a_url, [](char a_char) { return a_char > ' ' && a_char <= '~'; });
    return printable && (a_url.starts_with("http://") || a_url.starts_with("https://"));
}

/// The text on one line: every control character, and each character that some readers take for the end of a line,
/// is written as an escape.
std::string OnOneLine(std::string_view a_text) {
    struct Break {
        std::string_view utf8;
        std::string_view escape;
    };
    static constexpr Break UnicodeBreaks[] = {
        {"\xC2\x85", "\\u0085"}, {"\xE2\x80\xA8", "\\u2028"}, {"\xE2\x80\xA9", "\\u2029"}};
    std::string line;
    line.reserve(a_text.size());
    while (!a_text.empty()) {
        const auto found =
            std::ranges::find_if(UnicodeBreaks, [&](const Break& a_break) { return a_text.starts_with(a_break.utf8); });
        if (found != std::end(UnicodeBreaks)) {
            line += found->escape;
            a_text.remove_prefix(found->utf8.size());
            continue;
        }
        const char character = a_text.front();
        a_text.remove_prefix(1);
        switch (character) {
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        case '\t': line += "\\t"; break;
        default:
            if (const auto byte = static_cast<unsigned char>(character); byte < 0x20 || byte == 0x7F)
                line += fmt::format("\\x{:02X}", byte);
            else
                line += character;
        }
    }
    return line;
}

} // namespace

const std::string& Language() {
    return EngineState<State>().language;
}

void SetLanguage(std::string_view a_code) {
    std::string language(a_code.substr(0, a_code.find_first_of("_-.")));
    for (char& letter : language) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    EngineState<State>().language = std::move(language);
}

bool KeepsScreenAwake() {
    return EngineState<State>().keepsScreenAwake;
}

void KeepScreenAwake(bool a_on) {
    EngineState<State>().keepsScreenAwake = a_on;
}

void OpenUrl(std::string_view a_url) {
    if (IsWebAddress(a_url))
        UrlOpened().Raise(std::string(a_url));
    else
        Log::Error("\"{}\" is not a web address", a_url);
}

Event<const std::string&>& UrlOpened() {
    return EngineState<State>().e_onOpenUrl;
}

void Stop(std::string_view a_reason) {
    std::optional<std::string>& reason = EngineState<State>().stopReason;
    if (reason) return;
    reason.emplace(OnOneLine(a_reason));
    Log::Error(*reason);
    // What goes wrong after this is of the stop's doing, and the line above is all that the run has to say.
    Log::Silence();
    Preferences::Abandon();
}

const std::optional<std::string>& StopReason() {
    return EngineState<State>().stopReason;
}

} // namespace Platform::Device
