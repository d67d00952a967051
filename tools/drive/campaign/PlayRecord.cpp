/*
 * Measures one play of a level by sampling it and prints the result as a table row. PlayWatcher
 * notes the level, squad and coins when it is made, Look updates the running figures and catches
 * moments such as the first kill, and Close takes a last sample and adds the final results. Times
 * are only as exact as the calls to Look are frequent. The game mode is held by reference, so it
 * must outlive the watcher.
 */
#include "tools/drive/campaign/PlayRecord.h"

#include "game/combat/player/PlayerController.h"
#include "game/combat/population/SubjectsController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionGameStats.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "tools/drive/Progress.h"

#include <fmt/ranges.h>

namespace Qelvar::Drive {

using EStats = ActionGameStats::EStats;

std::string_view PlayRecord::Heading() {
    // The columns line up with the widths in Row by hand, so a change to one needs the same change
    // in the other.
    return "level result       seconds 1st kill 1st ability choices    crowd kills quests lives badges coins squad "
           "bosses";
}

std::string PlayRecord::Row() const {
    // The two crowd figures share a column as a range: 12 and 30 print as 12 - 30.
    return fmt::format("{:5} {:4}{:3}% {:4} {:6} {:8} {:11} {:7} {:3} -{:3} {:5} {:6} {:5} {:6} {:5} {:5} {}", level,
                       result, percent, steered ? "" : "idle", seconds, first_kill, first_ability, choices, first_crowd,
                       largest_crowd, kills, quests, net_lives, badges, coins, squad, fmt::join(boss_seconds, " "));
}

PlayWatcher::PlayWatcher(const ActionGameMode& a_mode) : m_mode(a_mode), m_coinsBefore(Coins()) {
    m_record.level = a_mode.LevelData()->index;
    m_record.squad = a_mode.PController->Squad()->Size();
}

void PlayWatcher::Look() {
    // Rounded up because 0 stands for never: a first kill seen at 0.3 seconds is noted as 1, not
    // 0.
    const int now = static_cast<int>(std::ceil(m_mode.ElapsedSeconds()));
    m_record.seconds = now;
    m_record.kills = m_mode.GetComponent<ActionGameStats>()->Get(EStats::KILLS_TOTAL);
    m_record.choices = m_mode.PController->Level();
    if (m_record.first_kill == 0 && m_record.kills > 0) m_record.first_kill = now;
    if (m_record.first_ability == 0 && m_record.choices > 0) m_record.first_ability = now;

    int crowd = 0;
    bool bossLives = false;
    // Only the first room's subjects are counted.
    for (const Subject* enemy : Live(m_mode.RController->Rooms().front()->SController().Subjects())) {
        ++crowd;
        bossLives |= enemy->Type() == Subject::EType::ENEMY_BOSS;
    }
    m_record.largest_crowd = std::max(m_record.largest_crowd, crowd);
    // Follows the largest crowd until the first choice and then stays put. With crowds of 5 and 8
    // before it and 20 after, first_crowd is 8 and largest_crowd 20.
    if (m_record.choices == 0) m_record.first_crowd = m_record.largest_crowd;

    if (bossLives && !m_bossArrival) m_bossArrival = now;
    // Seen first at 40 and gone at 65, a boss adds 25. The exchange clears the arrival so that a
    // later boss is timed anew. Bosses whose lives overlap make one entry, and one still alive at
    // the end makes none.
    if (!bossLives && m_bossArrival) m_record.boss_seconds.push_back(now - *std::exchange(m_bossArrival, std::nullopt));
}

PlayRecord PlayWatcher::Close() {
    // Takes in what happened since the last look, before the totals are read.
    Look();
    const auto& stats = *m_mode.GetComponent<ActionGameStats>();
    m_record.percent = stats.Get(EStats::LEVEL_COMPLETE);
    // The result rests on the completed percentage alone; anything below 100 is a loss.
    m_record.result = m_record.percent == 100 ? "WIN" : "LOSE";
    m_record.quests =
        stats.Get(EStats::QUEST_RESCUE) + stats.Get(EStats::QUEST_BOMB) + stats.Get(EStats::QUEST_COLLECT);
    m_record.net_lives = stats.Get(EStats::LIVES_LOST);
    const auto* badges =
        GameInstance::GetItems(fmt::format("{}{}", Constants::Item::TYPE_LEVEL_BADGES_PREFIX, m_record.level));
    // No list of badges counts as none.
    m_record.badges = badges ? static_cast<int>(badges->size()) : 0;
    m_record.coins = Coins() - m_coinsBefore;
    return m_record;
}

} // namespace Qelvar::Drive
