/*
 * Turns a running total of points into levels and queues each level gained for its reward. Every
 * change of progress ends in `OnProgressChange`, which advances the level, saves and then notifies
 * listeners. The configuration is not part of the saved record, so a loaded road needs `Init`
 * before use.
 */
#include "framework/trophy-road/TrophyRoad.h"

#include "framework/core/Saturating.h"
#include "framework/persistence/Persistence.h"

namespace Corvel {

// Also checks the progress against the given configuration, so a loaded road can gain levels here.
void TrophyRoad::Init(Asset<TrophyRoadConfig> a_config) {
    myConfig = std::move(a_config);
    OnProgressChange();
}

int TrophyRoad::UpdateProgress(int a_delta) {
    return SetProgress(SaturatingAdd(currentProgress.y, a_delta));
}

int TrophyRoad::SetProgress(int a_newValue) {
    currentProgress.y = a_newValue;
    return OnProgressChange();
}

// Entry i belongs to `unclaimedReward[i]`; the empty items keep the two lists in step.
std::vector<Item> TrophyRoad::GetUnclaimedRewards() const {
    std::vector<Item> rewards;
    for (const int level : unclaimedReward) {
        const Item* reward = GetRewardItem(level);
        rewards.push_back(reward ? *reward : Item());
    }
    return rewards;
}

const Item* TrophyRoad::GetRewardItem(int a_levelIndex) const {
    return myConfig ? myConfig->GetRewardForLevel(a_levelIndex) : nullptr;
}

bool TrophyRoad::ClaimReward(int a_levelIndex, std::optional<Item>& o_reward) {
    o_reward.reset();
    const Item* reward = GetRewardItem(a_levelIndex);
    if (std::erase(unclaimedReward, a_levelIndex) == 0 || !reward) return false;

    o_reward = *reward;
    // Saved after the level has left the queue, so a reloaded road does not offer it again.
    Save();
    return true;
}

void TrophyRoad::Save() const {
    if (myConfig) Persistence::SaveEncrypted(myConfig->saveKey, *this);
}

int TrophyRoad::OnProgressChange() {
    // Runs only once the next level's start is reached, so progress that falls below `x` keeps the
    // level.
    const int gained = myConfig && currentProgress.y >= currentProgress.z ? AdvanceLevel() : 0;
    Save();
    e_onTrophyRoadProgress.Raise(currentLevel, gained, currentProgress, unclaimedReward);
    return gained;
}

// Solves the requirement curve for the level at which the progress would be the start. With starts
// at 10 * n * n, progress 95 gives a root of about 3.08 and so level 3, with bounds 90 and 160;
// from level 1 this queues 2 and 3 and returns 2.
int TrophyRoad::AdvanceLevel() {
    const float root = myConfig->requirements.GetPositiveRootFor(static_cast<float>(currentProgress.y));
    // Without a usable root, level and bounds stay as they are.
    if (!std::isfinite(root) || root < 0) return 0;

    const int reached = RoundToInt(std::floor(root));
    for (int level = currentLevel; level < reached; ++level) {
        // Keeps the queue ascending and free of duplicates: 3 goes between 2 and 5.
        const auto place = std::ranges::lower_bound(unclaimedReward, level + 1);
        if (place == unclaimedReward.end() || *place != level + 1) unclaimedReward.insert(place, level + 1);
    }
    std::tie(currentProgress.x, currentProgress.z) = myConfig->GetLevelBounds(reached);
    return reached - std::exchange(currentLevel, reached);
}

namespace TrophyRoadStatics {

std::shared_ptr<TrophyRoad> New(const Asset<TrophyRoadConfig>& a_config) {
    if (!a_config) {
        Log::Error("Unable to init Trophy road! Please fix it!");
        return nullptr;
    }

    auto road = std::make_shared<TrophyRoad>();
    road->currentProgress = a_config->GetLevelBoundsVec3(0);
    road->currentProgress.y = 0;
    // This also saves the new road at once.
    road->Init(a_config);
    return road;
}

std::shared_ptr<TrophyRoad> Load(const Asset<TrophyRoadConfig>& a_config) {
    if (!a_config) {
        Log::Error("Something went wrong!");
        return nullptr;
    }

    auto road = Persistence::GetEncrypted<std::shared_ptr<TrophyRoad>>(a_config->saveKey);
    if (!IsValid(road.get())) return New(a_config);
    road->Init(a_config);
    return road;
}

// The points `y` are not checked.
bool IsValid(const TrophyRoad* a_road) {
    return a_road && a_road->currentLevel >= 0 && a_road->currentProgress.x >= 0 && a_road->currentProgress.z >= 0;
}

float NormalizedProgress(RoadProgress a_data) {
    // In double, the differences cannot overflow an int and the division keeps its fraction: 150
    // between 100 and 300 gives 0.25.
    const double start = a_data.x;
    return a_data.z == a_data.x ? 0 : static_cast<float>((a_data.y - start) / (a_data.z - start));
}

} // namespace TrophyRoadStatics

} // namespace Corvel
