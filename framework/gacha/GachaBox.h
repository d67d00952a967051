#pragma once

#include "framework/gacha/GachaConfigSO.h"

namespace Corvel {

/// A box ready to draw rewards by weight.
class GachaBox {
public:
    std::string id;
    int totalWeight = 0;

    void InitBoxWithData(const BoxData& a_data);

    /// That many rewards in the order drawn; repeats are not merged.
    std::vector<Item> OpenBox(int a_amount) const;
    /// Nothing from an empty box.
    std::optional<Item> GenerateReward() const;
    /// Each distinct reward with the widest range of its amount; nothing for an empty box.
    std::optional<std::vector<Item>> GetPossibleRewards() const;

private:
    /// Here an entry's weight is the sum of its own and all before it.
    std::vector<GachaItem> m_rewardList;
};

} // namespace Corvel
