/*
 * Finds boxes by id and leaves the drawing to GachaBox. Init must come first, since it fills both
 * lists; a multi-box opens each box it names a random number of times and joins the rewards.
 */
#include "framework/gacha/GACHA.h"

#include "platform/core/Random.h"

namespace Corvel {

REGISTER_COMPONENT(GACHA)

void GACHA::Init(const GachaConfigSO& a_config) {
    boxes.clear();
    for (const BoxData& data : a_config.boxes) boxes.emplace_back().InitBoxWithData(data);
    multiBoxes = a_config.multiBoxes;
}

std::optional<std::vector<Item>> GACHA::OpenBox(std::string_view a_boxId, int a_amount) const {
    const auto box = std::ranges::find(boxes, a_boxId, &GachaBox::id);
    if (box == boxes.end()) return std::nullopt;
    return box->OpenBox(a_amount);
}

std::vector<Item> GACHA::OpenMultiBox(std::string_view a_boxId) const {
    std::vector<Item> rewards;
    const GachaMultiBox* multiBox = GetMultiBox(a_boxId);
    if (!multiBox) return rewards;

    for (const Item& entry : multiBox->boxes) {
        // Amount 2 and max 5 open the box 2 to 4 times; std::max keeps the upper bound from
        // falling below the lower. An entry naming an unknown box adds nothing.
        if (const auto drawn = OpenBox(entry.id, Random::Range(entry.amount, std::max(entry.amount, entry.max)))) {
            rewards.insert(rewards.end(), drawn->begin(), drawn->end());
        }
    }
    return rewards;
}

std::optional<std::vector<Item>> GACHA::GetPossibleReward(std::string_view a_boxId) const {
    const auto box = std::ranges::find(boxes, a_boxId, &GachaBox::id);
    return box == boxes.end() ? std::nullopt : box->GetPossibleRewards();
}

const GachaMultiBox* GACHA::GetMultiBox(std::string_view a_boxId) const {
    const auto found = std::ranges::find(multiBoxes, a_boxId, &GachaMultiBox::id);
    // An empty id finds nothing, even if an entry has an empty id too.
    return a_boxId.empty() || found == multiBoxes.end() ? nullptr : &*found;
}

} // namespace Corvel
