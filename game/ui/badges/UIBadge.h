#pragma once

#include "framework/items/Item.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "game/flow/level/ActionLevelResult.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// One badge: grey until it is earned, with how often it was earned and a mark when it is new.
class UIBadge final : public UIButtonClick {
public:
    using Callback = std::function<void(UIBadge&)>;

    /// In place of a progress item's amount: only the target is known.
    static constexpr int TargetOnly = -1;

    /// The statistic in `amount` and its target in `max`; nothing for a badge that is simply earned.
    std::optional<Item> Progress;

    const std::string& ID() const { return m_item.id; }
    ERewardState State() const { return RewardState(m_item); }

    void Refresh(const Item& a_item, std::optional<Item> a_progress, Callback a_callback);

private:
    void OnButtonClick() override;

    Ref<Image> m_icon;
    /// Over the grey of a badge that is not earned.
    Color m_unearnedTint;
    Ref<Object> m_amountBG;
    Ref<Label> m_amount;
    Ref<Object> m_newIndication;

    Item m_item;
    Callback m_clickCallback;

    AUTHORED_FIELDS(UIBadge, UIButtonClick, m_icon, m_unearnedTint, m_amountBG, m_amount, m_newIndication)
};

} // namespace Qelvar
