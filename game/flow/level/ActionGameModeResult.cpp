/*
 * Turns a finished play into an ActionLevelResult and books its gains in the player's store.
 * GetLevelResult settles the outcome first, since the stored best, the milestone states, the
 * completion reward and the badges all follow from it. Rewards and badges carry their state in
 * `max`, which ClaimActionGameReward later reads to grant just the new ones. The statistics are
 * added to, not set, so a second call for the same play would count them twice.
 */
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionGameStats.h"
#include "game/flow/level/ActionTimers.h"

namespace Qelvar {

namespace {

using EResult = ActionLevelResult::EResult;
using EStats = ActionGameStats::EStats;

int Counter(const ItemStore& a_modeStore, std::string_view a_id) {
    const ItemPtr counter = a_modeStore.Get(Constants::Item::TYPE_STATS, a_id, false);
    return counter ? counter->amount : 0;
}

// Takes the item by value, so writing the state over `max` leaves the level's configuration
// untouched.
Item WithState(Item a_item, ERewardState a_state) {
    a_item.max = static_cast<int>(a_state);
    return a_item;
}

} // namespace

ActionLevelResult ActionGameMode::GetLevelResult() {
    const ActionLevelData& level = *m_currentLevelData;
    const int killedBosses = Counter(*Store, Constants::Item::ID_BOSS_FRAG);

    ActionLevelResult result;
    result.levelIndex = level.index;
    // An empty boss list meets this test with zero kills.
    if (killedBosses >= std::ssize(level.boses)) {
        result.result = EResult::WIN;
        result.completionPercent = 1;
    } else {
        // A missing player counts as a loss, like a dead one.
        result.result = Player() && Player()->Alive() ? EResult::EXIT : EResult::LOSE;
        // The timer's share can pass 1 after an overshoot. The cap of 0.99 keeps 100 percent for a
        // win.
        result.completionPercent = std::clamp(m_timers->MainTimerElapsedPercent(), 0.0F, 0.99F);
    }

    // This overwrites the stored best, so the old value has to come back with the new one. With
    // four rewards the thresholds are 25, 50, 75 and 100; a previous best of 40 and a play of 75
    // give OWNED, NEW, NEW, NONE.
    const auto [previousBest, percent] = RefreshCurrentLevelProgress(result);
    for (int i = 0; i < std::ssize(level.rewards); ++i) {
        const int threshold = level.RewardThreshold(i);
        const ERewardState ifNotOwned = percent >= threshold ? ERewardState::NEW : ERewardState::NONE;
        result.reward.push_back(
            WithState(level.rewards[i], previousBest >= threshold ? ERewardState::OWNED : ifNotOwned));
    }
    if (const std::optional<Item>& range = level.pecentCompletionReward) {
        // The fraction from 0 to 1 is used here, not the whole percent: a range of 10 to 50 at 0.5
        // pays 30.
        const float amount =
            std::lerp(static_cast<float>(range->amount), static_cast<float>(range->max), result.completionPercent);
        result.completionReward = Item(range->type, range->id, RoundToInt(amount));
    }

    result.elapsedTime = m_stats->ElapsedSeconds();
    result.frags = Counter(*Store, Constants::Item::ID_FRAG);
    // These must be in before BadgesRoutine, which reads the same statistics to judge the badges.
    m_stats->DeltaStats(EStats::LEVEL_COMPLETE, percent);
    m_stats->DeltaStats(EStats::ELAPSED_TIME, RoundToInt(result.elapsedTime));
    m_stats->DeltaStats(EStats::KILLED_BOSSES, killedBosses);
    BadgesRoutine(result, level);
    return result;
}

std::pair<int, int> ActionGameMode::RefreshCurrentLevelProgress(const ActionLevelResult& a_result) {
    using namespace Constants::Item;
    const int percent = a_result.WholePercent();
    const std::string progressId = ActionLevelData::ProgressId(a_result.levelIndex);
    int previousBest = 0;
    // Keeps the higher of the two values and yields the old one: 40 stored and 75 played returns
    // 40 and stores 75. A level without a record reports 0 as its previous best.
    if (const ItemPtr progress = GameInstance::GetItem(TYPE_LEVEL, progressId))
        previousBest = std::exchange(progress->amount, std::max(progress->amount, percent));
    else
        GameInstance::AddItem({TYPE_LEVEL, progressId, percent});

    if (a_result.result == EResult::WIN) {
        // Only a win at or beyond the stored index adds to it. With 3 stored, winning level 2 just
        // logs, while winning level 3 adds one.
        const ItemPtr unlocked = GameInstance::GetItem(TYPE_LEVEL, ID_INDEX);
        if (unlocked && a_result.levelIndex < unlocked->amount)
            Log::Warning("You've already done this level...");
        else
            GameInstance::AddItem({TYPE_LEVEL, ID_INDEX, 1});
    }
    return {previousBest, percent};
}

void ActionGameMode::BadgesRoutine(ActionLevelResult& o_result, const ActionLevelData& a_level) const {
    const std::string earnedType = ActionLevelData::BadgesType(a_level.index);
    // Read first, so that two badges of one statistic can both be new in one play.
    const std::vector<Item> earned = GameInstance::Store()->Items(earnedType);
    for (const Item& badge : a_level.badges) {
        ERewardState state = ERewardState::NONE;
        if (const std::optional<EStats> stat = ParseEnum<EStats>(badge.id)) {
            // Thresholds compare upwards for negative statistics too: a LIVES_LOST of -1 meets an
            // amount of -2, but -3 does not.
            const int value = m_stats->Get(*stat);
            if (value >= badge.amount && std::ranges::count(earned, badge.id, &Item::id) > 0) {
                state = ERewardState::OWNED;
            } else if (value >= badge.amount && static_cast<int>(o_result.result) >= badge.max) {
                GameInstance::AddItem({earnedType, badge.id, 1});
                state = ERewardState::NEW;
            }
            o_result.badgesProgress.emplace_back(badge.type, badge.id, value, badge.amount);
        } else {
            Log::Error("Unable to parse stat! {}", badge.id);
        }
        o_result.badges.push_back(WithState({badge.type, badge.id, 1}, state));
    }
}

void ActionGameMode::ClaimActionGameReward(const std::vector<Item>& a_rewards, const std::vector<Item>& a_badges,
                                           const std::optional<Item>& a_completionReward) {
    // Items are rebuilt from their fields because `max` holds the state here and must not reach
    // the player's store.
    for (const Item& reward : a_rewards)
        if (RewardState(reward) == ERewardState::NEW) GameInstance::AddItem({reward.type, reward.id, reward.amount});
    if (a_completionReward) GameInstance::AddItem(*a_completionReward);
    for (const Item& badge : a_badges)
        if (RewardState(badge) == ERewardState::NEW) GameInstance::AddItem({badge.type, badge.id, badge.amount, 1});
}

} // namespace Qelvar
