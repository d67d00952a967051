#pragma once

#include "game/flow/level/ActionLevelResult.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// One milestone reward, coloured by whether it was reached. Only equipment has an icon of its own.
class UIActionGameRewardItem final : public Component {
public:
    using EState = ERewardState;

    void Refresh(const Item& a_item, EState a_state) const;

private:
    void RefreshState(EState a_state) const;
    void RefreshIcon(const Item& a_item) const;

    Ref<Image> m_icon;
    Ref<Label> m_tempName;
    std::vector<Ref<Image>> m_colorMe;
    /// One for each `EState`.
    std::vector<Color> m_stateColors;

    AUTHORED_FIELDS(UIActionGameRewardItem, Component, m_icon, m_tempName, m_colorMe, m_stateColors)
};

} // namespace Qelvar
