#pragma once

#include "game/flow/level/Timer.h"

namespace Qelvar {

class Subject;

/// Runs the timer of its object while the leader stands in its trigger.
class OnSubjectEnterTriggerWithTimer final : public Component {
public:
    Event<Subject*> e_onTimerElapsed;

    static bool IsPlayer(const Subject* a_subj);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& a_other) override;
    void OnTriggerExit(Collider& a_other) override;
    void OnTimerStateChange(Timer::ETimerState a_state);

    /// Seconds that the leader must stand inside.
    float m_cooldown = 0;
    Ref<Timer> m_timer;
    Ref<Subject> m_lastEntered;

    AUTHORED_FIELDS(OnSubjectEnterTriggerWithTimer, Component, m_cooldown)
};

} // namespace Qelvar
