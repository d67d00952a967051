#pragma once

#include "framework/ui-kit/UIButtonClick.h"
#include "game/ui/hud/RewardedOffer.h"
#include "platform/ui/Image.h"

namespace Qelvar {

/// Offers a support unit for an advertisement. It comes up whenever the squad loses a life, until none is left to call.
class UIActionSquadSupportButton final : public UIButtonClick {
public:
    void BeginPlay() { m_remainedSupportUnits = m_supportUnitsLimit; }
    void SquadUnitLivesChange() { GetObject().SetActive(m_remainedSupportUnits > 0); }

private:
    void OnEnableRoutine() override;
    void OnButtonClick() override;
    void OnAdResult(bool a_result);

    int NextUnitIndex() const { return m_supportUnitsLimit - m_remainedSupportUnits; }

    Ref<Image> m_icon;
    /// In the order in which the units are called.
    std::vector<Asset<Sprite>> m_unitIcons;
    int m_supportUnitsLimit = 2;
    int m_remainedSupportUnits = 2;
    RewardedOffer m_offer;

    AUTHORED_FIELDS(UIActionSquadSupportButton, UIButtonClick, m_icon, m_unitIcons, m_supportUnitsLimit)
};

} // namespace Qelvar
