/*
 * A single call shows the popup for a given entry or hides it, and the null default lets a caller
 * hide it with Toggle(false) alone.
 */
#pragma once

#include "game/ui/widgets/UIHintPopup.h"
#include "platform/ui/Label.h"

namespace Qelvar {

class UIAchievementEntry;

/// Says what a tapped achievement counts.
class UIAchievementDescriptionPopup final : public UIHintPopup {
public:
    void Toggle(bool a_on, const UIAchievementEntry* a_entry = nullptr);

private:
    Ref<Label> m_description;

    AUTHORED_FIELDS(UIAchievementDescriptionPopup, UIHintPopup, m_description)
};

} // namespace Qelvar
