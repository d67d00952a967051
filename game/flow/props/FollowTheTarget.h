#pragma once

#include "game/Game.h"

namespace Qelvar {

/// Keeps its object at an offset from a target.
class FollowTheTarget final : public Component {
public:
    void Follow(Ref<Transform> a_aim) { m_aim = a_aim; }

private:
    void OnLateUpdate(float a_deltaTime) override;

    Vec3 m_followOffset{0};
    Ref<Transform> m_aim;

    AUTHORED_FIELDS(FollowTheTarget, Component, m_followOffset, m_aim)
};

} // namespace Qelvar
