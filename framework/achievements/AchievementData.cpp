/*
 * Keeps one achievement's queue of unclaimed level rewards and moves it to and from JSON. The
 * queue holds level numbers, not items: a claim takes the front one and looks its reward up in the
 * configuration by id and level. Levels set aside sit in a private list that no claim reads, and
 * they rejoin the queue in the saved text.
 */
#include "framework/achievements/AchievementData.h"

#include "framework/achievements/AchievementsConfig.h"

namespace Corvel {

void ProgressRange::ReadJson(JsonNode a_node) {
    if (!a_node.IsArray()) return ReadFields(a_node, *this);
    const auto bounds = a_node.As<std::array<int, 2>>();
    *this = {bounds[0], bounds[1]};
}

void AchievementData::SetAsideReward(int a_level) {
    // Out of the queue first, because WriteJson joins both lists and would save the level twice.
    std::erase(unclaimedReward, a_level);
    if (std::ranges::find(m_setAsideRewards, a_level) == m_setAsideRewards.end()) m_setAsideRewards.push_back(a_level);
}

void AchievementData::ReadJson(JsonNode a_node) {
    // Set before the fields are read, so that a level that fails to read leaves -1 and not 0,
    // which is a real level.
    if (!a_node.IsAuthored()) level = UnknownLevel;
    ReadFields(a_node, *this);
}

void AchievementData::WriteJson(JsonWriter& a_writer) const {
    a_writer.BeginObject();
    // Levels ascend as they are queued, and so the rewards set aside go back among the others.
    WriteFields(a_writer, *this, {.write = [&](std::string_view a_field, JsonWriter& o_writer) {
                    if (a_field != "unclaimedReward" || m_setAsideRewards.empty()) return false;
                    std::vector<int> saved = unclaimedReward;
                    saved.insert(saved.end(), m_setAsideRewards.begin(), m_setAsideRewards.end());
                    // A queue of 1 and 3 with 2 set aside is saved as 1, 2, 3.
                    std::ranges::sort(saved);
                    o_writer.Member(a_field, saved);
                    return true;
                }});
    a_writer.EndObject();
}

void AchievementData::AddUnclaimedReward(int a_level) {
    if (std::ranges::find(unclaimedReward, a_level) == unclaimedReward.end()) {
        unclaimedReward.push_back(a_level);
    } else {
        Log::Warning("Already contains unclaimed reward level entry!");
    }
}

std::optional<Item> AchievementData::GetCurrentReward(const AchievementsConfig& a_config) const {
    return HasUnclaimedReward() ? a_config.GetRewardForLevel(id, unclaimedReward.front()) : reward;
}

std::optional<Item> AchievementData::ClaimReward(const AchievementsConfig& a_config) {
    if (!HasUnclaimedReward()) return std::nullopt;
    // Looked up before the erase, since the lookup goes by the front of the queue.
    std::optional<Item> claimed = GetCurrentReward(a_config);
    unclaimedReward.erase(unclaimedReward.begin());
    return claimed;
}

} // namespace Corvel
