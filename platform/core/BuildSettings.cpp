/*
 * Turns macros that the build must define into constants for the rest of the program.
 */
#include "platform/core/BuildSettings.h"

namespace Platform::BuildSettings {

// A constexpr is private to its file by default; the header's extern declarations give these
// external linkage, so the include must stay.
constexpr std::string_view Version = QELVAR_VERSION;
constexpr std::string_view PackageId = QELVAR_PACKAGE_ID;
constexpr std::string_view SaveSuffix = QELVAR_SAVE_SUFFIX;
constexpr std::string_view PrivacyUrl = QELVAR_PRIVACY_URL;
constexpr std::string_view StoreUrl = QELVAR_STORE_URL;
constexpr std::string_view SocialUrl = QELVAR_SOCIAL_URL;

#ifdef NDEBUG
constexpr bool IsDebug = false;
#else
constexpr bool IsDebug = true;
#endif

} // namespace Platform::BuildSettings
