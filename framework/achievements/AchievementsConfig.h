#pragma once

#include "framework/achievements/AchievementData.h"
#include "framework/core/IdTable.h"

namespace Corvel {

/// The ladder of levels of each achievement.
class AchievementsConfig {
public:
    static constexpr std::string_view Folder = ConfigFolder;

    /// The levels of an id ascend from 0, with touching ranges.
    std::vector<AchievementData> data;

    void OnEnable();

    std::vector<std::string> GetAllAchievementsIds() const;
    /// Null for an unknown id or level.
    AchievementPtr Get(std::string_view a_id, int a_level, bool a_copy) const;
    /// A copy of the level which that progress reaches; null for an unknown id.
    AchievementPtr GetByProgress(std::string_view a_achId, int a_currentProgress) const;
    std::optional<Item> GetRewardForLevel(std::string_view a_achId, int a_level) const;

private:
    OrderedMap<std::string, OrderedMap<int, AchievementPtr>> m_dataTable;

    RECORD_FIELDS(AchievementsConfig, data)
};

} // namespace Corvel
