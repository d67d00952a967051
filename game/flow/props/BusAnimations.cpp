/*
 * Plays the bus clip together with its rumble and stops the rumble after a share of the clip.
 */
#include "game/flow/props/BusAnimations.h"

#include "platform/animation/Animator.h"
#include "platform/tween/TweenAnimation.h"

namespace Qelvar {

REGISTER_COMPONENT(BusAnimations)

Task<> BusAnimations::BeginPlay(float a_animLengthCoef) {
    // The caller's task may outlive the bus.
    const Ref<TweenAnimation> rumble = m_dtAnimation;
    if (m_animator) m_animator->SetEnabled(true);
    if (rumble) rumble->Play();
    // A clip of 4 seconds with 0.5 waits 2; without an animator the wait is 0.
    co_await Seconds(m_animator ? m_animator->StateLength() * a_animLengthCoef : 0);
    if (rumble) rumble->Kill();
}

} // namespace Qelvar
