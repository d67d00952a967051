/*
 * Turns SDL events into pointer, key and wheel calls on `Input` and into focus changes on
 * `Engine`. `Translate` sorts an event by type, and each mouse or finger position passes through
 * `FromShare`, which turns it upright and counts it from the picture's corner. A translator works
 * with the window sizes it was built with, so `FrameLoop` makes a new one each turn. App-wide
 * events need no sizes and can go straight to `TranslateLifecycle`; the background flag that they
 * set is kept through `EngineState`, where `IsInBackground` reads it.
 */
#include "platform/host/EventTranslator.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/host/Viewport.h"
#include "platform/input/Input.h"

#include <SDL.h>

#include <limits>

namespace Platform {

namespace {

/// Keys go by their place, so that the four under the left hand steer on any layout.
std::optional<EKey> KeyAt(SDL_Scancode a_place) {
    switch (a_place) {
    case SDL_SCANCODE_A: return EKey::A;
    case SDL_SCANCODE_D: return EKey::D;
    case SDL_SCANCODE_W: return EKey::W;
    case SDL_SCANCODE_S: return EKey::S;
    case SDL_SCANCODE_LEFT: return EKey::Left;
    case SDL_SCANCODE_RIGHT: return EKey::Right;
    case SDL_SCANCODE_UP: return EKey::Up;
    case SDL_SCANCODE_DOWN: return EKey::Down;
    default: return std::nullopt;
    }
}

struct Lifecycle {
    bool inBackground = false;
};

void EnterBackground() {
    EngineState<Lifecycle>().inBackground = true;
    // With the focus already gone there is no loss left to tell of, so the commit is raised by
    // itself.
    if (Engine::HasFocus())
        ChangeFocus(false);
    else
        Engine::Phase(EPhase::Commit).Raise();
}

/// A window that takes the keyboard is in the foreground, whether or not the system has said so yet.
void EnterForeground() {
    EngineState<Lifecycle>().inBackground = false;
    ChangeFocus(true);
}

void TranslateWindow(const SDL_WindowEvent& a_event) {
    switch (a_event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return EnterForeground();
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // One may follow the other; by then nothing is held, so `ReleaseAll` queues no second cancel.
    case SDL_WINDOWEVENT_MINIMIZED: return ChangeFocus(false);
    case SDL_WINDOWEVENT_RESTORED:
        // A window can be restored without getting the keyboard; the focus then waits for its own
        // event.
        if (SDL_GetKeyboardFocus()) ChangeFocus(true);
        return;
    default: return;
    }
}

/// A press in the bars beside the picture is no press; a drag may wander into them.
void Press(PointerId a_pointer, Vec2 a_position, Vec2 a_screenSize) {
    // Positions count from the picture's corner, so its area starts at zero. In a 1000x1000 window
    // the picture is 750 wide and starts at 125, so a click at pixel 50 becomes -75 and is
    // dropped.
    if (Rect{{0, 0}, a_screenSize}.Contains(a_position)) Input::Get().PointerDown(a_pointer, a_position);
}

} // namespace

void ChangeFocus(bool a_focused) {
    // Released first, so that the cancels are queued and the keys are up by the time the engine
    // learns of the loss.
    if (!a_focused) Input::Get().ReleaseAll();
    Engine::SetFocus(a_focused);
}

bool TranslateLifecycle(const SDL_Event& a_event) {
    switch (a_event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_TERMINATING: EnterBackground(); return true;
    // Low memory only commits: the focus and whatever is held stay as they are.
    case SDL_APP_LOWMEMORY: Engine::Phase(EPhase::Commit).Raise(); return true;
    // Until the app is back for good, it still may not draw.
    case SDL_APP_WILLENTERFOREGROUND: return true;
    case SDL_APP_DIDENTERFOREGROUND: EnterForeground(); return true;
    default: return false;
    }
}

bool IsInBackground() {
    return EngineState<Lifecycle>().inBackground;
}

// `FromPoint` divides by the point size, so it is kept at 1 or more even for a window of no size.
EventTranslator::EventTranslator(glm::ivec2 a_pixels, glm::ivec2 a_points)
    : m_pixels(a_pixels), m_points(glm::max(a_points, 1)), m_viewport(GameViewport(a_pixels)) {}

void EventTranslator::Translate(const SDL_Event& a_event) const {
    switch (a_event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return TranslateMouse(a_event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return TranslateFinger(a_event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key that repeats while held only sets the same flag again.
        if (const auto key = KeyAt(a_event.key.keysym.scancode)) Input::Get().SetKey(*key, a_event.type == SDL_KEYDOWN);
        return;
    case SDL_WINDOWEVENT: return TranslateWindow(a_event.window);
    default: TranslateLifecycle(a_event); return;
    }
}

Vec2 EventTranslator::FromShare(Vec2 a_share) const {
    // SDL counts y downwards and the game upwards. In a 1000x1000 window, whose picture starts at
    // (125, 0), the share (0.5, 0.25) becomes (500, 750) and then (375, 750).
    return Vec2(a_share.x, 1 - a_share.y) * m_pixels - m_viewport.min;
}

Vec2 EventTranslator::FromPoint(int a_x, int a_y) const {
    return FromShare(Vec2(a_x, a_y) / m_points);
}

// SDL repeats a touch as a mouse event and may do the reverse; only the original counts.
void EventTranslator::TranslateMouse(const SDL_Event& a_event) const {
    Input& input = Input::Get();
    if (a_event.type == SDL_MOUSEWHEEL) {
        input.Wheel(FromPoint(a_event.wheel.mouseX, a_event.wheel.mouseY), a_event.wheel.preciseY);
    } else if (a_event.type == SDL_MOUSEMOTION) {
        if (a_event.motion.which == SDL_TOUCH_MOUSEID) return;
        // Sent with or without a button down; `Input` drops the moves of a pointer that is not
        // down.
        input.PointerMove(MousePointer, FromPoint(a_event.motion.x, a_event.motion.y));
    } else if (a_event.button.which != SDL_TOUCH_MOUSEID && a_event.button.button == SDL_BUTTON_LEFT) {
        // Only a press is checked against the picture. A release in the bars must still get
        // through, or the drag would never end.
        const Vec2 position = FromPoint(a_event.button.x, a_event.button.y);
        if (a_event.type == SDL_MOUSEBUTTONDOWN)
            Press(MousePointer, position, m_viewport.Size());
        else
            input.PointerUp(MousePointer, position);
    }
}

void EventTranslator::TranslateFinger(const SDL_Event& a_event) const {
    const SDL_TouchFingerEvent& finger = a_event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Cut to the bits that a `PointerId` holds: never negative, and the same for a finger from its
    // press to its release.
    const PointerId pointer = finger.fingerId & std::numeric_limits<PointerId>::max();
    const Vec2 position = FromShare({finger.x, finger.y});
    if (a_event.type == SDL_FINGERDOWN)
        Press(pointer, position, m_viewport.Size());
    else if (a_event.type == SDL_FINGERMOTION)
        Input::Get().PointerMove(pointer, position);
    else
        Input::Get().PointerUp(pointer, position);
}

} // namespace Platform
