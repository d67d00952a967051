#pragma once

#include "framework/achievements/Achievements.h"
#include "game/Game.h"

namespace Qelvar {

struct ActionLevelData;
struct ActionLevelResult;

/// Feeds the game's achievements: at start and on every return to the foreground (the daily ones), on entering the
/// lobby, at the end of a level and on any level-up.
class Achievements_Qelvar final : public Achievements {
public:
    void BeginPlay(Asset<AchievementsConfig> a_config) override;
    void EndPlay() override;
    void UpdateAchievementProgress_Internal(std::string_view a_id, int a_delta, bool a_set) override;

private:
    bool MendRecord(UserAchievementsData& o_record) override;
    /// A phone keeps a game in the background for days: each return counts the new day, if it is one.
    void OnFocus(bool a_focused) override;
    void OnAchievementLevelUpEvent(const AchievementPtr& a_data, int a_deltaLevels) override;
    void OnActiveSceneChangedEvent();
    void OnActionGameOverEvent(const ActionLevelResult& a_result, const ActionLevelData& a_levelData);
    void ToggleSubsToActionGameMode(bool a_on);

    /// Counts a new local day; on the day already counted it changes nothing.
    void DailyAchievementsRoutine();
    void LobbyGameSceneRoutine();
    void ActionGameSceneRoutine() { ToggleSubsToActionGameMode(true); }

    void AddProgress(std::string_view a_id, int a_delta) { UpdateAchievementProgress_Internal(a_id, a_delta, false); }
    void SetProgress(std::string_view a_id, int a_value) { UpdateAchievementProgress_Internal(a_id, a_value, true); }
    /// Whole local days since the last update; nothing when there has been none.
    std::optional<int> DaysSinceUpdate(std::string_view a_id) const;

    AUTHORED_FIELDS(Achievements_Qelvar, Achievements)
};

} // namespace Qelvar
