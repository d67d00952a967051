/*
 * Indexes the flat list of authored levels by id and level, and finds the level that a progress
 * reaches or the reward that a level pays. OnEnable must run before any lookup, because lookups
 * read the index and not the list.
 */
#include "framework/achievements/AchievementsConfig.h"

namespace Corvel {

void AchievementsConfig::OnEnable() {
    // Without this a second run would report every record as a duplicate.
    m_dataTable.clear();
    for (const AchievementData& record : data) {
        // The first record of an id and level wins.
        if (!m_dataTable[record.id].try_emplace(record.level, std::make_shared<AchievementData>(record)).second) {
            Log::Error("Duplicated achievement id and level: {0} - {1} Skip... ", record.id, record.level);
        }
    }

    // The ids are a copy, so erasing from the table does not disturb this loop.
    for (const std::string& id : GetAllAchievementsIds()) {
        if (Get(id, 0, false)) continue;
        Log::Error("Achievement has no level 0: {} Skip... ", id);
        m_dataTable.erase(id);
    }
}

std::vector<std::string> AchievementsConfig::GetAllAchievementsIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, levels] : m_dataTable) ids.push_back(id);
    return ids;
}

AchievementPtr AchievementsConfig::Get(std::string_view a_id, int a_level, bool a_copy) const {
    const auto ladder = m_dataTable.find(a_id);
    if (ladder == m_dataTable.end() || !ladder->second.contains(a_level)) return nullptr;
    const AchievementPtr& record = ladder->second.at(a_level);
    // The uncopied record is the table's own, so a change to it would reach every later lookup.
    return a_copy ? std::make_shared<AchievementData>(*record) : record;
}

AchievementPtr AchievementsConfig::GetByProgress(std::string_view a_achId, int a_currentProgress) const {
    const auto ladder = m_dataTable.find(a_achId);
    if (a_achId.empty() || ladder == m_dataTable.end()) return nullptr;

    // With ranges [0, 10] and [10, 30], progress 10 gives level 1, -5 gives 0 and 99 stays at 1.
    int reached = 0;
    for (const auto& [level, record] : ladder->second) {
        if (a_currentProgress >= record->minMax.x) reached = level;
        if (a_currentProgress < record->minMax.y) break;
    }
    return Get(a_achId, reached, true);
}

std::optional<Item> AchievementsConfig::GetRewardForLevel(std::string_view a_achId, int a_level) const {
    const AchievementPtr record = Get(a_achId, a_level, false);
    return record ? std::optional(record->reward) : std::nullopt;
}

} // namespace Corvel
