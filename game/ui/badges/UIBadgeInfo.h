#pragma once

#include "framework/items/Item.h"
#include "game/ui/widgets/UIHintPopup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

class UIBadge;

/// Says what a tapped badge is for, and how close the player came.
class UIBadgeInfo final : public UIHintPopup {
public:
    void Toggle(bool a_on, const UIBadge* a_badge = nullptr);

private:
    void RefreshProgress(const std::optional<Item>& a_progress) const;

    Ref<Label> m_badgeDescription;
    Ref<Slider> m_progressSlider;
    Ref<Label> m_progressText;
    Ref<Object> m_checkmarkObject;

    AUTHORED_FIELDS(UIBadgeInfo, UIHintPopup, m_badgeDescription, m_progressSlider, m_progressText, m_checkmarkObject)
};

} // namespace Qelvar
