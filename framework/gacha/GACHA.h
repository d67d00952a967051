#pragma once

#include "framework/gacha/GachaBox.h"

namespace Corvel {

/// Opens the boxes of a configuration by id.
class GACHA final : public Component {
public:
    std::vector<GachaMultiBox> multiBoxes;
    std::vector<GachaBox> boxes;

    void Init(const GachaConfigSO& a_config);

    /// `a_amount` rewards; nothing for an unknown box.
    std::optional<std::vector<Item>> OpenBox(std::string_view a_boxId, int a_amount) const;
    std::vector<Item> OpenMultiBox(std::string_view a_boxId) const;
    /// Nothing for an unknown or empty box.
    std::optional<std::vector<Item>> GetPossibleReward(std::string_view a_boxId) const;
    const GachaMultiBox* GetMultiBox(std::string_view a_boxId) const;

    AUTHORED_FIELDS(GACHA, Component)
};

} // namespace Corvel
