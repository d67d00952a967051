#include "framework/locale/TimerFormat.h"
#include "game/flow/level/ActionTimers.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// The time left in the level. It hides while a boss holds the clock, and for good once the time is up.
class UIRemainedTimeTimer final : public Component {
    void OnStart() override { ToggleSubsToTimer(true); }
    void OnDestroy() override { ToggleSubsToTimer(false); }

    void OnUpdate(float /*a_deltaTime*/) override {
        if (m_timer && m_timer->MainTimerState() == Timer::ETimerState::RUNNING)
            m_remainedTime->SetText(TimerFormat::ShortTime_ZeroesFree(m_timer->MainTimerRemainedTime()));
    }

    void ToggleSubsToTimer(bool a_on) {
        if (m_timer) m_timer->e_onTimerStateChange.Toggle(a_on, this, &UIRemainedTimeTimer::OnTimerStateChangeEvent);
    }

    void OnTimerStateChangeEvent(Timer::ETimerState a_newState) {
        GetObject().SetActive(a_newState == Timer::ETimerState::RUNNING);
        if (a_newState == Timer::ETimerState::FINISHED) ToggleSubsToTimer(false);
    }

    Ref<ActionTimers> m_timer;
    Ref<Label> m_remainedTime;

    AUTHORED_FIELDS(UIRemainedTimeTimer, Component, m_timer, m_remainedTime)
};

REGISTER_COMPONENT(UIRemainedTimeTimer)

} // namespace Qelvar
