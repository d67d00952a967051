#pragma once

#include "tools/drive/ScenarioCommand.h"

namespace Qelvar::Drive {

/// Plays a script of one command a line. A word that begins with `#` begins a comment, and double quotes hold words
/// together. Nothing is played if a line cannot be read; play stops at a line that fails or during which an error is
/// logged. The failure begins with `a_name` and the line's number.
Failure PlayScenario(Session& a_session, std::string_view a_script, std::string_view a_name = "scenario");

/// A folder beside the file, with the same name, is laid over the content until the first restart.
Failure PlayScenarioFile(Session& a_session, const std::filesystem::path& a_file);

} // namespace Qelvar::Drive
