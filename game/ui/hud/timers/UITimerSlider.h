#pragma once

#include "game/ui/hud/timers/UITimerFill.h"

namespace Qelvar {

/// A ring that follows a timer from when its owner starts it.
class UITimerSlider final : public UITimerFill {
public:
    void BeginPlay() { ToggleSubsToTimer(true); }
    void EndPlay() { ToggleSubsToTimer(false); }

private:
    Image& Fill() const override { return *m_roundForeground; }

    Ref<Image> m_roundForeground;

    AUTHORED_FIELDS(UITimerSlider, UITimerFill, m_roundForeground)
};

} // namespace Qelvar
