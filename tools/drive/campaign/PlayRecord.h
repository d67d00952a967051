#pragma once

#include "game/Game.h"

namespace Qelvar {
class ActionGameMode;
} // namespace Qelvar

namespace Qelvar::Drive {

/// How one play of a level went. Times are whole seconds of play; a first that never came is 0.
struct PlayRecord {
    int level = 0;
    bool steered = true;
    std::string result;
    int percent = 0;
    int seconds = 0;
    int first_kill = 0;
    int first_ability = 0;
    int choices = 0;
    int first_crowd = 0;
    int largest_crowd = 0;
    int kills = 0;
    int quests = 0;
    /// Of the whole squad: those regained less those lost.
    int net_lives = 0;
    /// All that the level has given so far.
    int badges = 0;
    /// Gained by this play.
    int coins = 0;
    int squad = 0;
    std::vector<int> boss_seconds;

    static std::string_view Heading();
    std::string Row() const;

    RECORD_FIELDS(PlayRecord, level, steered, result, percent, seconds, first_kill, first_ability, choices, first_crowd,
                  largest_crowd, kills, quests, net_lives, badges, coins, squad, boss_seconds)
};

/// Fills in a record by looking at the level now and then.
class PlayWatcher {
public:
    explicit PlayWatcher(const ActionGameMode& a_mode);

    void Look();
    /// Once the level is over.
    PlayRecord Close();

private:
    const ActionGameMode& m_mode;
    PlayRecord m_record;
    int m_coinsBefore;
    std::optional<int> m_bossArrival;
};

} // namespace Qelvar::Drive
