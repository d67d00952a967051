#pragma once

#include "framework/achievements/AchievementsConfig.h"

namespace Corvel {

/// The player's saved record of every achievement.
class UserAchievementsData {
public:
    /// The entry after the level-up, and the levels gained.
    Event<const AchievementPtr&, int> EventOnAchievementLevelUp;

    /// A saved record without its table holds nothing.
    static constexpr std::array RequiredFields{std::string_view("dataTable")};

    /// None is null.
    OrderedMap<std::string, AchievementPtr> dataTable;
    /// What another version saved with the record.
    UnknownFields unknownFields;

    /// The live entry, or null.
    AchievementPtr Get(std::string_view a_id) const;
    /// Replaces any entry of that id, also one set aside.
    void Add(const AchievementPtr& a_data);

    /// Keeps an entry that the configuration does not know out of play, to be written back in its saved place.
    void SetAside(const AchievementPtr& a_data);
    bool IsSetAside(std::string_view a_id) const;
    /// In the order in which they were set aside.
    const std::vector<AchievementPtr>& SetAsideEntries() const { return m_setAside; }

    /// Adds to the progress, or sets it, and queues the reward of each level completed, or sets it aside while the
    /// ladder lacks that level. The level never falls. An id set aside gives null without a word.
    AchievementPtr UpdateProgress(const AchievementsConfig& a_config, const std::string& a_achId, int a_progressDelta,
                                  bool a_set);
    std::optional<Item> ClaimReward(const AchievementsConfig& a_config, std::string_view a_achId);
    int GetUnclaimedRewardsAmount() const;

    void ReadJson(JsonNode a_node);
    void WriteJson(JsonWriter& a_writer) const;

private:
    void ReadTable(JsonNode a_table);

    std::vector<AchievementPtr> m_setAside;
    /// The ids as they were read.
    std::vector<std::string> m_savedOrder;

    RECORD_FIELDS(UserAchievementsData, dataTable)
};

} // namespace Corvel
