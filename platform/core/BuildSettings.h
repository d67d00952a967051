#pragma once

#include <string_view>

/// Values fixed when the build is configured (cmake/BuildSettings.cmake).
namespace Platform::BuildSettings {

extern const std::string_view Version;
extern const std::string_view PackageId;
extern const std::string_view SaveSuffix;
extern const std::string_view PrivacyUrl;
extern const std::string_view StoreUrl;
extern const std::string_view SocialUrl;
extern const bool IsDebug;

} // namespace Platform::BuildSettings
