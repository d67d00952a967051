/*
 * Keeps animators and their wake times in two lists that share an index, and in the animation
 * phase wakes those whose time has come and raises what they hand over. Each animator holds its
 * own index, so rebooking needs no search.
 */
#include "platform/animation/AnimationSchedule.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace Platform {

AnimationSchedule::AnimationSchedule() {
    Engine::Phase(EPhase::Animation).Add(this, &AnimationSchedule::Run);
}

void AnimationSchedule::Add(Animator& a_animator) {
    a_animator.m_scheduleIndex = m_animators.size();
    m_animators.push_back(&a_animator);
    m_wakeTimes.push_back(LayerPlayer::Never);
}

void AnimationSchedule::Remove(Animator& a_animator) {
    const size_t index = *a_animator.m_scheduleIndex;
    m_animators[index] = m_animators.back();
    m_wakeTimes[index] = m_wakeTimes.back();
    m_animators[index]->m_scheduleIndex = index;
    m_animators.pop_back();
    m_wakeTimes.pop_back();
    // Must come last: when the removed animator is the final entry, the re-indexing above has just
    // written its index back.
    a_animator.m_scheduleIndex.reset();
}

double AnimationSchedule::NextStagger() {
    // Adds the golden ratio and keeps the fraction: 0.618, 0.236, 0.854.
    return m_stagger = std::fmod(m_stagger + std::numbers::phi, 1.0);
}

void AnimationSchedule::Run() {
    if (Time::Delta() == 0) return;
    const double now = Time::Now();
    // Copied first, because handlers may add or remove animators and so reorder the lists.
    m_waking.clear();
    for (size_t i = 0; i < m_wakeTimes.size(); ++i)
        if (m_wakeTimes[i] <= now) m_waking.push_back(m_animators[i]);

    for (Animator* animator : m_waking) {
        m_due.clear();
        animator->Wake(m_due);
        for (const ClipEvent* event : m_due)
            if (!animator->IsDestroyed()) animator->e_onClipEvent.Raise(event->call, event->value);
    }
}

} // namespace Platform
