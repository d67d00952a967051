/*
 * Turns taps, drags, held keys and steering into input events, and advances the session where a
 * gesture needs time. Taps and drags use one pointer and steering another, so the stick can stay
 * held during a tap. Steering remembers its press point between calls and presses again when the
 * joystick has lost hold.
 */
#include "tools/drive/Hands.h"

#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Joystick.h"

namespace Qelvar::Drive {

namespace {

constexpr PointerId Thumb = 0;
constexpr PointerId Finger = 1;

std::optional<Vec2> FreeSpotOn(const Widget& a_widget) {
    const Rect area = a_widget.ScreenRect();
    // Tries nine spots, starting at the middle column of the lower row. On a widget 200 by 100
    // pixels with its corner at the origin, the first is (100, 30). A spot counts only if the
    // widget itself is hit there, so covered places are passed over.
    for (const float y : {0.3F, 0.5F, 0.7F}) {
        for (const float x : {0.5F, 0.3F, 0.7F}) {
            Vec2 spot = area.min + area.Size() * Vec2(x, y);
            const PointerHit hit = HitTest(spot);
            if (hit.widget == &a_widget && hit.interactable) return spot;
        }
    }
    return std::nullopt;
}

} // namespace

void Hands::Tap(Vec2 a_position) {
    Drag(a_position, a_position, 0);
}

void Hands::Drag(Vec2 a_from, Vec2 a_to, float a_seconds) {
    Input::Get().PointerDown(Finger, a_from);
    m_session.Frames();
    // A drag between different points gets at least one move, so it reaches its end however short
    // the time. With four frames it moves by quarters, the last landing on the target.
    const int frames = std::max(m_session.FramesIn(a_seconds), a_from == a_to ? 0 : 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Get().PointerMove(Finger,
                                 glm::mix(a_from, a_to, static_cast<float>(frame) / static_cast<float>(frames)));
        m_session.Frames();
    }
    Input::Get().PointerUp(Finger, a_to);
    m_session.Frames();
}

void Hands::HoldKey(EKey a_key, float a_seconds) {
    Input::Get().SetKey(a_key, true);
    // At least one frame passes while the key is down, even for zero seconds.
    m_session.Frames(std::max(m_session.FramesIn(a_seconds), 1));
    Input::Get().SetKey(a_key, false);
}

bool Hands::Steer(Vec2 a_direction) {
    if (!m_joystick || !m_joystick->IsActiveAndEnabled()) m_joystick = Scenes::Find<Joystick>();
    // A press made in this same frame has not been processed by the joystick yet. Without this
    // test, a second call in the frame would release the stick and press it again.
    const bool pressIsPending = m_stickPressFrame == m_session.FrameCount();
    if (!m_joystick || !(m_joystick->IsHeld() || pressIsPending)) LetGoOfStick();
    if (!m_joystick) return false;

    if (!m_stickPress) {
        m_stickPress = FreeSpotOn(Widget::Of(m_joystick->GetObject()));
        if (!m_stickPress) return false;
        m_stickPressFrame = m_session.FrameCount();
        Input::Get().PointerDown(Thumb, *m_stickPress);
    }
    // Shortens long directions and leaves short ones alone: (3, 4) becomes (0.6, 0.8), while (0.3,
    // 0) stays a slight tilt. The lower bound of 1 also keeps a zero direction from dividing by
    // zero.
    const Vec2 tilt = a_direction / std::max(glm::length(a_direction), 1.0F);
    // The offset is measured from the press point, with the radius converted from canvas units to
    // pixels.
    Input::Get().PointerMove(Thumb, *m_stickPress + tilt * m_joystick->Radius() * Canvas::PixelsPerUnit());
    return true;
}

void Hands::LetGoOfStick() {
    // Does nothing if the thumb is not down, so it may be called repeatedly.
    if (m_stickPress) Input::Get().PointerUp(Thumb, *m_stickPress);
    m_stickPress.reset();
}

} // namespace Qelvar::Drive
