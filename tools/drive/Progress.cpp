/*
 * Reads the player's belongings, achievements and settings out of the running game, as text or as
 * single numbers. The achievement record gates the text and the achievement counts: without it the
 * text says that no scene has started, and the counts are 0. Two texts taken at different times
 * can be compared as a whole to find lost progress.
 */
#include "tools/drive/Progress.h"

#include "framework/achievements/Achievements.h"
#include "framework/audio/Audio.h"
#include "game/combat/squad/SquadData.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar::Drive {

namespace {

std::string Describe(std::string_view a_owner, const ItemStorePtr& a_store) {
    std::string text;
    if (!a_store) return text;
    // Items set aside get lines of their own, so a move between the two lists shows in the text.
    for (const Item& item : a_store->Items())
        text += fmt::format("{} has {} {} at level {}\n", a_owner, item.amount, item.TypeIDPair(), item.max);
    for (const Item& item : a_store->SetAsideItems())
        text += fmt::format("{} keeps {} {} at level {}, unused\n", a_owner, item.amount, item.TypeIDPair(), item.max);
    return text;
}

} // namespace

// The record is borrowed: the component keeps it, so ask again rather than hold on to it across a
// restart.
const UserAchievementsData* AchievementRecord() {
    const auto* achievements = GameInstance::Exist() ? GameInstance::I().GetComponent<Achievements>() : nullptr;
    return achievements ? achievements->UserAchData().get() : nullptr;
}

std::string DescribeProgress() {
    const UserAchievementsData* record = AchievementRecord();
    if (!record || !Audio::Exist()) return "no scene has started\n";

    // A record implies that GameInstance exists, so the calls below need no check of that.
    std::string text = Describe("the player", GameInstance::Store());
    for (const SubjectState& unit : GameInstance::SquadData()->subjects)
        text += Describe("a unit", unit.equipmentStore);
    // Not those that wait: entering the lobby may earn one more.
    int claimed = -record->GetUnclaimedRewardsAmount();
    // Each level reached counts as one reward, less those that wait: levels 3 and 2 with one
    // reward unclaimed give 4 claimed.
    for (const auto& [id, achievement] : record->dataTable) claimed += achievement->level;
    for (const AchievementPtr& kept : record->SetAsideEntries())
        text += fmt::format("the player keeps {} at level {} with {} and rewards {} waiting, unused\n", kept->id,
                            kept->level, kept->currentProgress, fmt::join(kept->unclaimedReward, ","));
    return text + fmt::format("level {} is chosen\n{} rewards are claimed\nsound {}, music {}, vibration {}\n",
                              GameInstance::SelectedLevelIndex(), claimed, Audio::I().SFXVolume(),
                              Audio::I().BGMusicVolume(), GameInstance::I().hapticEnable);
}

int AchievementProgress(std::string_view a_id) {
    const UserAchievementsData* record = AchievementRecord();
    const AchievementPtr entry = record ? record->Get(a_id) : nullptr;
    return entry ? entry->currentProgress : 0;
}

int UnclaimedRewards() {
    const UserAchievementsData* record = AchievementRecord();
    return record ? record->GetUnclaimedRewardsAmount() : 0;
}

int Coins() {
    const ItemPtr coins = GameInstance::GetItem(Constants::Item::TYPE_CURRENCY, Constants::Item::ID_SOFT);
    return coins ? coins->amount : 0;
}

} // namespace Qelvar::Drive
