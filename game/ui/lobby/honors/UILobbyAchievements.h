#pragma once

#include "framework/achievements/Achievements.h"
#include "game/Game.h"
#include "game/ui/widgets/ViewList.h"

namespace Qelvar {

class UIAchievementDescriptionPopup;
class UIAchievementEntry;

/// The page of achievements, where their rewards are claimed. It is brought up to date when it opens.
class UILobbyAchievements final : public Component {
public:
    void BeginPlay();
    void EndPlay() { ToggleSubsToAchievements(false); }
    void Toggle(bool a_on);

    bool HasUnclaimedRewards() const { return m_achievements && m_achievements->UnclaimedRewardsCount() > 0; }

private:
    void CreateEntries();
    void ScrollToFirstReward() const;
    void RefreshEntry(UIAchievementEntry& a_entry) const;
    /// The player's record of that achievement, or null.
    AchievementPtr Record(std::string_view a_id) const;

    void ToggleSubsToAchievements(bool a_on);
    void OnAchievementProgress(const AchievementPtr& a_data, int a_delta);
    void EntryClickCallback(const UIAchievementEntry& a_entry) const;
    void EntryClaimRewardClick(UIAchievementEntry& a_entry) const;

    Asset<Template> m_entryPrefab;
    Ref<Object> m_entriesParent;
    Ref<UIAchievementDescriptionPopup> m_description;

    ViewList<UIAchievementEntry> m_entries;
    Ref<Achievements> m_achievements;

    AUTHORED_FIELDS(UILobbyAchievements, Component, m_entryPrefab, m_entriesParent, m_description)
};

} // namespace Qelvar
