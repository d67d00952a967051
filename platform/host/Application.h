#pragma once

#include "platform/host/Launch.h"

namespace Platform {

/// Runs the game in a window until the player closes it, and gives the process's exit code. Whatever keeps it from
/// starting is said in one line. The title also names the default data folder.
int RunApplication(const std::string& a_title, LaunchOptions a_options);

} // namespace Platform
