#pragma once

#include <string>
#include <string_view>

namespace Corvel {
class UserAchievementsData;
}

namespace Qelvar::Drive {

/// Null before the achievements have started.
const Corvel::UserAchievementsData* AchievementRecord();

/// All that a player expects to find again after a restart, a line for each thing. It only reads the game.
std::string DescribeProgress();

/// 0 for an unknown id, and before the achievements have started.
int AchievementProgress(std::string_view a_id);

int UnclaimedRewards();
int Coins();

} // namespace Qelvar::Drive
