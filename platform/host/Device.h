#pragma once

#include "platform/core/Event.h"

#include <optional>
#include <string>
#include <string_view>

/// What the game may know and ask of the machine it runs on. Its own version and package id are in `BuildSettings`.
namespace Platform::Device {

/// The ISO 639 code in lower case, without a region: "en", "zh", "uk".
const std::string& Language();
/// Takes "RU", "pt_BR" and "zh-Hant" alike.
void SetLanguage(std::string_view a_code);

bool KeepsScreenAwake();
void KeepScreenAwake(bool a_on);

/// Shows a page in the browser. Anything but a plain http or https address is refused with an error.
void OpenUrl(std::string_view a_url);
/// Raised for each accepted address. Only a host with a real window answers it with a browser.
Event<const std::string&>& UrlOpened();

/// Ends the run, for a game that cannot go on: the reason is logged as an error, in one line whatever it holds (a
/// control character or line break in it is written as an escape), and is the last line of the log. Nothing that is
/// not yet written ever is, nor anything later, and the host stops after this frame with a failure. Only the first
/// reason counts.
void Stop(std::string_view a_reason);
/// Why the game has stopped its run, as it was logged; nothing while it goes on.
const std::optional<std::string>& StopReason();

} // namespace Platform::Device
