#pragma once

#include "game/combat/squad/SquadData.h"

namespace Corvel {
class AchievementsConfig;
class UserAchievementsData;
} // namespace Corvel

namespace Qelvar {
class QelvarConfigs;
} // namespace Qelvar

/// Makes a record that has just been read fit to play with, so that nothing else has to doubt it. A record that the
/// game wrote itself is left as it is; for any other the answer is true, and one warning says what was wrong, unless
/// its reading told the fault already and this only follows from it. What the configuration does not know is set
/// aside, unused and kept for the record, with a warning of its own.
namespace Qelvar::SaveRepair {

/// Far beyond anyone's reach, and leaves room to price the next upgrade.
inline constexpr int MaxUpgradeLevel = 9999;

/// Sets aside equipment that the configuration does not know, and brings numbers within the bounds of what each item
/// is. `a_record` is what the warning calls the store.
bool Repair(ItemStore& o_store, std::string_view a_record, const QelvarConfigs& a_configs);

/// Gives one fully equipped leader and then allies who have a body, no more than fit in a squad. The first member is
/// the leader, whatever its id says, and one without an id the start's; any other member whose id did not read is an
/// ally. Another member with an unknown id stays, since other content may know it; so does a piece that the
/// configuration does not know, set aside, which counts as the piece of its type: in play the start's piece stands in
/// for it.
bool Repair(SquadData& o_squad, const QelvarConfigs& a_configs);

/// Takes the ladder's level into each achievement, working the level out from the progress where it did not read or
/// falls short of the level whose range it was saved with and its progress reaches, and keeping the waiting rewards.
/// Sets aside the achievements that the configuration does not have, or whose level it lacks (another version's
/// ladder), and the waiting rewards of levels that it lacks, so that they are paid once a ladder that has those levels
/// is back; meanwhile the achievement counts and pays what the ladder has.
bool Repair(UserAchievementsData& o_record, const AchievementsConfig& a_config);

/// For when the saved squad was lost or mended: what the store lists as worn and nobody wears becomes a spare again.
void ReturnUnworn(ItemStore& o_store, const SquadData& a_squad);

} // namespace Qelvar::SaveRepair
