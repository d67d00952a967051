#pragma once

#include <string_view>

namespace Corvel::Utils {

/// Keeps the screen awake and, except in a debug build, quiets the log's chatter. Errors are always written.
void SleepAndLogDisable();

void OpenURL(std::string_view a_url, std::string_view a_pageTitle = {});
void OpenTermsAndPrivacyUrl();
void OpenGameStoreUrl();
void OpenInstagramUrl();

} // namespace Corvel::Utils
