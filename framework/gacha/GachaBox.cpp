/*
 * Draws rewards by weight. InitBoxWithData turns the weights into running sums; GenerateReward
 * rolls below the total and takes the first entry whose sum exceeds the roll. This needs weights
 * that are not negative, so that the sums never fall.
 */
#include "framework/gacha/GachaBox.h"

#include "framework/core/Lists.h"
#include "framework/core/Saturating.h"

namespace Corvel {

void GachaBox::InitBoxWithData(const BoxData& a_data) {
    id = a_data.id;
    totalWeight = 0;
    m_rewardList.clear();
    for (const GachaItem& reward : a_data.rewards) {
        totalWeight = SaturatingAdd(totalWeight, reward.weight);
        m_rewardList.push_back({reward.item, totalWeight});
    }
}

std::vector<Item> GachaBox::OpenBox(int a_amount) const {
    std::vector<Item> rewards;
    for (int draw = 0; draw < a_amount; ++draw) {
        if (std::optional<Item> reward = GenerateReward()) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<Item> GachaBox::GenerateReward() const {
    if (m_rewardList.empty()) {
        Log::Error("Rewards are null!");
        return std::nullopt;
    }

    const int roll = Random::Range(0, totalWeight);
    for (const auto& [item, bound] : m_rewardList) {
        // Weights 5, 3 and 2 give bounds 5, 8 and 10, so rolls 5 to 7 pick the second entry.
        if (bound <= roll) continue;
        const int most = std::max(item.amount, item.max);
        // The upper limit is exclusive, hence the added 1, which saturates rather than overflows.
        return Item(item.type, item.id, Random::Range(item.amount, SaturatingAdd(most, 1)));
    }

    // Reached when no bound exceeds the roll; the item then keeps its configured amount, with no
    // roll for it.
    Log::Error("Couldn't generate reward by weight!");
    return ExtensionMethods::Random(m_rewardList).item;
}

std::optional<std::vector<Item>> GachaBox::GetPossibleRewards() const {
    if (m_rewardList.empty()) return std::nullopt;

    std::vector<Item> possible;
    for (const GachaItem& reward : m_rewardList) {
        if (Item* listed = ExtensionMethods::GetFirstWithTypeUID(possible, reward.item)) {
            // Ranges 2 to 5 and 1 to 3 of one reward merge into 1 to 5.
            listed->amount = std::min(listed->amount, reward.item.amount);
            listed->max = std::max(listed->max, reward.item.max);
        } else {
            possible.push_back(reward.item);
        }
    }
    return possible;
}

} // namespace Corvel
