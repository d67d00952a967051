#pragma once

#include "framework/achievements/UserAchievementsData.h"

namespace Corvel {

/// Owns the player's achievements and saves them after every change. A game derives from it to feed its own ids.
class Achievements : public Component {
public:
    /// After every update and claim: the entry (null for an unknown id) and the delta that was asked for.
    Event<const AchievementPtr&, int> e_onAchievementProgress;

    /// Loads the record, or starts one, and gives it a level-0 entry of every configured id that it lacks.
    virtual void BeginPlay(Asset<AchievementsConfig> a_config);
    virtual void EndPlay();
    virtual void UpdateAchievementProgress_Internal(std::string_view a_id, int a_delta, bool a_set);

    std::optional<Item> GetCurrentReward(std::string_view a_achId) const;
    /// The oldest waiting reward, for the caller to grant.
    std::optional<Item> ClaimReward(std::string_view a_achId);
    int UnclaimedRewardsCount() const;

    /// Null before `BeginPlay`.
    const std::shared_ptr<UserAchievementsData>& UserAchData() const { return m_data; }
    void SaveAchievements() const;

protected:
    /// Fits the record just read to this version's content, and says whether that changed anything; the record is then
    /// written back at once.
    virtual bool MendRecord(UserAchievementsData& /*o_record*/) { return false; }
    virtual void OnAchievementLevelUpEvent(const AchievementPtr& /*a_data*/, int /*a_deltaLevels*/) {}

    bool m_logEnable = false;
    std::string m_saveKey = "Corvel_Achievements";
    Asset<AchievementsConfig> m_config;
    std::shared_ptr<UserAchievementsData> m_data;

private:
    void ToggleSubsToData(bool a_on);

    AUTHORED_FIELDS(Achievements, Component, m_logEnable, m_saveKey)
};

} // namespace Corvel
