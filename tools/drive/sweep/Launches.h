#pragma once

#include "tools/drive/Report.h"

namespace Qelvar::Drive {

/// One try of the save sweep, run in a process of its own on the data folder that the sweep has made.
struct LaunchesOptions {
    /// The calendar's reading at the first launch, in Unix seconds; 0 leaves the session's.
    double clock = 0;
    /// Plays a short level between the two launches.
    bool play = false;
};

/// Said on the error stream between the two launches, so that what each logged can be told apart.
inline constexpr std::string_view SecondLaunchMark = "sweep: the second launch";
/// Said around the short level, from its start to its end screen: the lobby has read every record before, and the map
/// has chosen the one that the level reads, so that a warning between them is the game's word on its play (a
/// difficulty that rises with a squad made strong), not on the save.
inline constexpr std::string_view FightBeginsMark = "sweep: the fight begins";
inline constexpr std::string_view FightEndsMark = "sweep: the fight ends";

/// Launches into the lobby and lets it commit, maybe plays a short level, and launches again. Adds `first` and
/// `second`: what the game held after each launch.
void RunSweepLaunches(Session& a_session, const LaunchesOptions& a_options, Report& o_report);

} // namespace Qelvar::Drive
