#pragma once

#include "game/flow/level/Timer.h"

namespace Qelvar {

class Subject;

/// The time until a fallen ally gets up. It sits on the ally's child "REVIVE_TIMER".
class SquadSubjectReviveTimer final : public Timer {
public:
    Event<Subject&, ETimerState> e_onStateChange;

    /// Null for a unit without one, such as the leader.
    static SquadSubjectReviveTimer* Of(const Subject& a_subject);

private:
    void StateChangeEvent(ETimerState a_state) override;

    Ref<Subject> m_subject;

    AUTHORED_FIELDS(SquadSubjectReviveTimer, Timer, m_subject)
};

} // namespace Qelvar
