#pragma once

#include "tools/drive/Report.h"

namespace Qelvar::Drive {

/// Plays a new install through every screen and every level, and writes a numbered PNG of each into the folder. Unlike
/// a scenario it heals the leader, hands out equipment and unlocks the levels. Each faulty label fails the report once.
void RunTour(Session& a_session, const std::filesystem::path& a_folder, Report& o_report);

} // namespace Qelvar::Drive
