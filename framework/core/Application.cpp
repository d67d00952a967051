/*
 * Wraps device calls for the screen and for opening pages whose addresses come from the build
 * settings.
 */
#include "framework/core/Application.h"

#include "framework/Framework.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/LogVerbosity.h"
#include "platform/host/Device.h"

namespace Corvel::Utils {

void SleepAndLogDisable() {
    Device::KeepScreenAwake(true);
    Log::SetVerbose(BuildSettings::IsDebug);
}

void OpenURL(std::string_view a_url, std::string_view /*a_pageTitle*/) {
    Device::OpenUrl(a_url);
}

void OpenTermsAndPrivacyUrl() {
    OpenURL(BuildSettings::PrivacyUrl);
}

void OpenGameStoreUrl() {
    // The package id is appended with nothing between, so the store address must end right where
    // the id belongs.
    OpenURL(fmt::format("{}{}", BuildSettings::StoreUrl, BuildSettings::PackageId));
}

void OpenInstagramUrl() {
    OpenURL(BuildSettings::SocialUrl);
}

} // namespace Corvel::Utils
