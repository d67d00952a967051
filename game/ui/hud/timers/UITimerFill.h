#pragma once

#include "game/flow/level/Timer.h"
#include "platform/ui/Image.h"

namespace Qelvar {

/// The base of the images that fill as a timer runs, and are empty at any other time.
class UITimerFill : public Component {
protected:
    virtual Image& Fill() const = 0;

    /// Switching on also empties the fill.
    void ToggleSubsToTimer(bool a_on);

private:
    void OnUpdate(float a_deltaTime) override;
    void OnTimerEvent(Timer::ETimerState /*a_newState*/) { Fill().SetFillAmount(0); }

    Ref<Timer> m_timer;

    AUTHORED_FIELDS(UITimerFill, Component, m_timer)
};

} // namespace Qelvar
