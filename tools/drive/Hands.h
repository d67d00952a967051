#pragma once

#include "platform/input/Input.h"
#include "tools/drive/Session.h"

namespace Platform {
class Joystick;
}

namespace Qelvar::Drive {

/// Plays a session as a person would, through pointer and key events: one thumb steers and another finger taps.
/// Positions are screen pixels from the bottom left.
class Hands {
public:
    explicit Hands(Session& a_session) : m_session(a_session) {}

    /// Takes two frames.
    void Tap(Vec2 a_position);
    void Drag(Vec2 a_from, Vec2 a_to, float a_seconds);
    void HoldKey(EKey a_key, float a_seconds);

    /// Tilts the joystick from the next frame until told otherwise, taking hold of it again when it has let go.
    /// False when there is no joystick within reach. Takes no frame.
    bool Steer(Vec2 a_direction);
    void LetGoOfStick();

private:
    Session& m_session;
    Ref<Joystick> m_joystick;
    std::optional<Vec2> m_stickPress;
    std::int64_t m_stickPressFrame = 0;
};

} // namespace Qelvar::Drive
