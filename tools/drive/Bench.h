#pragma once

#include "tools/drive/Report.h"

namespace Qelvar::Drive {

/// What `qelvar-drive bench` is asked for.
struct BenchOptions {
    int enemies = 300;
    bool draw = false;
};

/// Measures the horde: in the first level, seven armed units that cannot die walk a circle among a steady number of
/// enemies and 500 orbs. Unlike the bot, it sets the scene up by hand.
void RunBench(Session& a_session, const BenchOptions& a_options, Report& o_report);

} // namespace Qelvar::Drive
