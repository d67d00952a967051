#pragma once

#include "platform/core/Event.h"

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

} // namespace Platform::Device
