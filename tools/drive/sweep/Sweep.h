#pragma once

#include "tools/drive/Report.h"

#include <filesystem>

namespace Qelvar::Drive {

struct SweepOptions {
    /// A `preferences.json` that a campaign made. Its backup is the `.bak` beside it, or else what one more launch
    /// makes.
    std::filesystem::path save;
    int jobs = 4;
    /// Tries only so many of the changes, spread evenly over all of them; 0 is all.
    int sample = 0;
    /// Tries only the changes whose names hold one of these.
    std::vector<std::string> only;
    /// Tries only the changes named in this file, one a line; `#` begins a comment.
    std::filesystem::path named;
    /// A short level is played between the launches of every K-th change tried; 0 is never.
    int playEvery = 8;
    int timeoutSeconds = 120;
    /// Lists the changes and tries none.
    bool list = false;
};

/// Tries one change at a time to a save, each in a process of its own, and holds what the game makes of it to the
/// undamaged run. Prints a line for each change that breaks a rule; adds `changes`, `failed`, `unread`, `seconds`
/// and `findings`, the count of each rule broken.
void RunSweep(Session& a_session, const SweepOptions& a_options, Report& o_report);

} // namespace Qelvar::Drive
