/*
 * Finds a unit's revive timer by the name of its child object and passes the timer's state changes
 * on together with the unit they concern.
 */
#include "game/combat/squad/SquadSubjectReviveTimer.h"

#include "framework/core/Hierarchy.h"
#include "game/combat/subjects/Subject.h"

namespace Qelvar {

REGISTER_COMPONENT(SquadSubjectReviveTimer)

SquadSubjectReviveTimer* SquadSubjectReviveTimer::Of(const Subject& a_subject) {
    return ExtensionMethods::FindTransformByNameAndGetComponent<SquadSubjectReviveTimer>(
        &a_subject.GetTransform(), Constants::Subject::REVIVE_TIMER);
}

void SquadSubjectReviveTimer::StateChangeEvent(ETimerState a_state) {
    Timer::StateChangeEvent(a_state);
    // Nothing is raised once the unit is gone, since listeners receive it by reference.
    if (m_subject) e_onStateChange.Raise(*m_subject, a_state);
}

} // namespace Qelvar
