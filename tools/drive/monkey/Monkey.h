#pragma once

#include "tools/drive/Report.h"

namespace Qelvar::Drive {

/// How long the monkey plays, and what it shows of that.
struct MonkeyOptions {
    /// Of game time. What it is doing when they are up is finished.
    double minutes = 1;
    /// Game seconds from one drawn frame to the next; 0 draws none.
    float drawEvery = 0;
    /// Prints every action, for a run that crashes before it can tell the last ones.
    bool trace = false;
};

/// Abuses the game with random input between stretches of sensible play, and stops at the first thing that goes wrong.
/// One seed is one run.
void RunMonkey(Session& a_session, const MonkeyOptions& a_options, Report& o_report);

} // namespace Qelvar::Drive
