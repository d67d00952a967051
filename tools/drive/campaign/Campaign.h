#pragma once

#include "tools/drive/Report.h"

namespace Qelvar::Drive {

struct CampaignOptions {
    /// How many levels to win; 0 is all of them.
    int levels = 0;
    bool noAds = false;
    /// Each level is first tried without steering, and only those tries count as won. The bot then wins it properly,
    /// so that the next try has the squad that a player would have.
    bool idle = false;
};

/// The bot plays level after level, with a visit to the camp after each play. Prints a row a play. Fails when a level
/// cannot be won, or when any but the first is won by standing still.
void RunCampaign(Session& a_session, const CampaignOptions& a_options, Report& o_report);

} // namespace Qelvar::Drive
