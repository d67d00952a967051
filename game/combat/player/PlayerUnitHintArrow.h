#pragma once

#include "game/Game.h"

namespace Qelvar {

/// An arrow at a unit's feet that points at something, until either is gone.
class PlayerUnitHintArrow final : public Component {
public:
    void BeginPlay(Ref<Transform> a_subject, Ref<Transform> a_pointOfInterest);
    void EndPlay();

private:
    void OnLateUpdate(float a_deltaTime) override;

    /// Turned so that its Y axis points, and hidden close to the goal.
    Ref<Transform> m_arrowParent;
    float m_disappearDistanceSqr = 2;
    Ref<Transform> m_pointOfInterest;
    Ref<Transform> m_subject;

    AUTHORED_FIELDS(PlayerUnitHintArrow, Component, m_arrowParent, m_disappearDistanceSqr)
};

} // namespace Qelvar
