#pragma once

#include "framework/trophy-road/TrophyRoadConfig.h"

namespace Corvel {

/// An endless track of levels, each of which queues a reward. It saves itself after every change.
class TrophyRoad {
public:
    /// The level, the levels gained, the progress and the queued levels.
    Event<int, int, RoadProgress, const std::vector<int>&> e_onTrophyRoadProgress;

    Asset<TrophyRoadConfig> myConfig;
    int currentLevel = 0;
    RoadProgress currentProgress;
    /// The levels whose rewards wait to be claimed, ascending.
    std::vector<int> unclaimedReward;

    void Init(Asset<TrophyRoadConfig> a_config);

    /// Both give the levels gained.
    int UpdateProgress(int a_delta);
    int SetProgress(int a_newValue);

    /// One for each queued level: an empty item where a level has no reward.
    std::vector<Item> GetUnclaimedRewards() const;
    const Item* GetRewardItem(int a_levelIndex) const;
    /// Takes the level off the queue. False unless it was queued and has a reward.
    bool ClaimReward(int a_levelIndex, std::optional<Item>& o_reward);

    void Save() const;

private:
    int OnProgressChange();
    int AdvanceLevel();

    RECORD_FIELDS(TrophyRoad, currentLevel, currentProgress, unclaimedReward)
};

namespace TrophyRoadStatics {

/// Both give null, with an error, without a configuration. `Load` starts anew when there is no valid record.
std::shared_ptr<TrophyRoad> New(const Asset<TrophyRoadConfig>& a_config);
std::shared_ptr<TrophyRoad> Load(const Asset<TrophyRoadConfig>& a_config);

bool IsValid(const TrophyRoad* a_road);
/// The share of its level that the progress has covered, not clamped.
float NormalizedProgress(RoadProgress a_data);

} // namespace TrophyRoadStatics

} // namespace Corvel
