/*
 * Measures how long the leader stays in a trigger. Entering starts the timer on the same object,
 * leaving stops it, and a FINISHED state is passed on as an event carrying the subject that
 * entered.
 */
#include "game/flow/quests/OnSubjectEnterTriggerWithTimer.h"

#include "framework/core/PunchScale.h"
#include "game/combat/subjects/Subject.h"
#include "platform/physics/Collider.h"

namespace Qelvar {

REGISTER_COMPONENT(OnSubjectEnterTriggerWithTimer)

bool OnSubjectEnterTriggerWithTimer::IsPlayer(const Subject* a_subj) {
    return a_subj && a_subj->Initialized() && a_subj->ID() == Constants::Subject::PLAYER;
}

void OnSubjectEnterTriggerWithTimer::OnCreate() {
    m_timer = GetComponent<Timer>();
    if (m_timer) m_timer->e_onTimerStateChange.Add(this, &OnSubjectEnterTriggerWithTimer::OnTimerStateChange);
}

void OnSubjectEnterTriggerWithTimer::OnTriggerEnter(Collider& a_other) {
    auto* subject = a_other.GetComponent<Subject>();
    // Other units, and colliders without a Subject, neither start nor restart the count.
    if (!m_timer || !IsPlayer(subject)) return;
    m_timer->Go(m_cooldown, 0);
    ExtensionMethods::DODefaultPunchScale(&GetTransform(), 0.25F, 0.25F);
    m_lastEntered = subject;
}

void OnSubjectEnterTriggerWithTimer::OnTriggerExit(Collider& a_other) {
    // Only the subject that started the count can stop it. m_lastEntered is set just after the
    // timer was found, so the timer needs no check here.
    if (!m_lastEntered || a_other.GetComponent<Subject>() != m_lastEntered.Get()) return;
    m_timer->Stop();
    m_lastEntered = nullptr;
}

void OnSubjectEnterTriggerWithTimer::OnTimerStateChange(Timer::ETimerState a_state) {
    if (a_state == Timer::ETimerState::FINISHED) e_onTimerElapsed.Raise(m_lastEntered.Get());
}

} // namespace Qelvar
