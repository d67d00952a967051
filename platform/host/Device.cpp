/*
 * Records what the game wants of its machine and leaves the acting to others. The language and the
 * awake flag are plain stored values, an accepted address is passed on as an event, and a stop
 * leaves a reason that can be read afterwards.
 */
#include "platform/host/Device.h"

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/core/LogVerbosity.h"
#include "platform/core/Preferences.h"
#include "platform/core/Strings.h"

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
    // A byte beyond ASCII fails either way: it is below the space where `char` is signed and above
    // the tilde where it is not. Spaces and line breaks fail too.
    const bool printable = std::ranges::all_of(a_url, [](char a_char) { return a_char > ' ' && a_char <= '~'; });
    return printable && (a_url.starts_with("http://") || a_url.starts_with("https://"));
}

} // namespace

const std::string& Language() {
    return EngineState<State>().language;
}

void SetLanguage(std::string_view a_code) {
    // The dot also cuts an encoding, so "ru.UTF-8" gives "ru". With no separator the whole code is
    // kept.
    std::string language(a_code.substr(0, a_code.find_first_of("_-.")));
    // `std::tolower` is undefined for negative values other than EOF, hence the cast to unsigned.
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
    // The escaped text is what is stored, so the log and later readers of the reason see the same
    // line.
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
