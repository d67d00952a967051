#include "framework/achievements/UserAchievementsData.h"

#include "framework/core/Saturating.h"
#include "platform/core/Clock.h"

namespace Corvel {

AchievementPtr UserAchievementsData::Get(std::string_view a_id) const {
    const auto found = dataTable.find(a_id);
    return found == dataTable.end() ? nullptr : found->second;
}

void UserAchievementsData::Add(const AchievementPtr& a_data) {
    if (a_data) dataTable[a_data->id] = a_data;
}

AchievementPtr UserAchievementsData::UpdateProgress(const AchievementsConfig& a_config, const std::string& a_achId,
                                                    int a_progressDelta, bool a_set) {
    if (a_achId.empty()) return nullptr;
    AchievementPtr entry = Get(a_achId);
    if (!entry) {
        Log::Error("UpdateProgress -> Unable to find achievement! {}", a_achId);
        return nullptr;
    }

    entry->currentProgress = a_set ? a_progressDelta : SaturatingAdd(entry->currentProgress, a_progressDelta);
    entry->lastUpdateDT = Clock::UtcNow();

    AchievementPtr reached = a_config.GetByProgress(a_achId, entry->currentProgress);
    if (!reached || reached->level <= entry->level) return entry;

    reached->currentProgress = entry->currentProgress;
    reached->lastUpdateDT = entry->lastUpdateDT;
    reached->unclaimedReward = entry->unclaimedReward;
    for (int level = entry->level; level < reached->level; ++level) reached->AddUnclaimedReward(level);
    Add(reached);
    EventOnAchievementLevelUp.Raise(reached, reached->level - entry->level);
    return reached;
}

std::optional<Item> UserAchievementsData::ClaimReward(const AchievementsConfig& a_config, std::string_view a_achId) {
    const AchievementPtr entry = Get(a_achId);
    return entry ? entry->ClaimReward(a_config) : std::nullopt;
}

int UserAchievementsData::GetUnclaimedRewardsAmount() const {
    int total = 0;
    for (const auto& [id, entry] : dataTable) total += entry->GetUnclaimedRewardsAmount();
    return total;
}

void UserAchievementsData::ReadJson(JsonNode a_node) {
    const std::optional<JsonNode> table = a_node.Find("dataTable");
    if (!table || table->IsNull()) return;

    // One damaged entry costs only itself, not every other achievement's progress and waiting rewards.
    for (const auto& [id, node] : table->Members()) {
        AchievementPtr entry;
        try {
            ReadValue(node, entry);
            if (!entry || entry->id != id || entry->level < 0) node.Fail("damaged achievement");
        } catch (const ReadError& error) {
            Log::Warning("An achievement was dropped: {}", error.what());
            continue;
        }
        dataTable[std::string(id)] = std::move(entry);
    }
}

} // namespace Corvel
