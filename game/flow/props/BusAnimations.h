#pragma once

#include "game/Game.h"

namespace Platform {
class Animator;
class TweenAnimation;
} // namespace Platform

namespace Qelvar {

/// The squad's bus. Its animator's first state is the arrival in a level and the departure in the lobby.
class BusAnimations final : public Component {
public:
    /// Ends after that share of the clip.
    Task<> BeginPlay(float a_animLengthCoef);

private:
    Ref<Animator> m_animator;
    Ref<TweenAnimation> m_dtAnimation;
    Ref<Transform> bus;

    AUTHORED_FIELDS(BusAnimations, Component, m_animator, m_dtAnimation, bus)
};

} // namespace Qelvar
