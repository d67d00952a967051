#pragma once

#include "game/Game.h"

namespace Qelvar {

/// The base of every unit's movement.
class Move : public Component {
public:
    Event<bool> e_onMoveFlagChange;
    /// The last direction of movement.
    Vec2 Direction{0};

    /// Units a second.
    virtual float CurrentSpeed() const { return m_speed; }
    virtual void SetCurrentSpeed(float a_speed) { m_speed = a_speed; }
    virtual void Stop() {}

    bool IsMoving() const { return m_moving; }
    void SetIsMoving(bool a_moving) {
        if (std::exchange(m_moving, a_moving) != a_moving) e_onMoveFlagChange.Raise(a_moving);
    }

private:
    float m_speed = 0;
    bool m_moving = false;

    AUTHORED_FIELDS(Move, Component)
};

} // namespace Qelvar
