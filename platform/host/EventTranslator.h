#pragma once

#include "platform/core/Math.h"

union SDL_Event;

namespace Platform {

/// Turns a window's events into the game's input and focus.
class EventTranslator {
public:
    /// `a_pixels` and `a_points` are the window's two sizes.
    EventTranslator(glm::ivec2 a_pixels, glm::ivec2 a_points);

    void Translate(const SDL_Event& a_event) const;

private:
    /// From a share of the window, counted from its top left, to the game's screen.
    Vec2 FromShare(Vec2 a_share) const;
    Vec2 FromPoint(int a_x, int a_y) const;
    void TranslateMouse(const SDL_Event& a_event) const;
    void TranslateFinger(const SDL_Event& a_event) const;

    Vec2 m_pixels;
    Vec2 m_points;
    Rect m_viewport;
};

/// Tells the game that it has gained or lost the focus. A loss lets go of every finger and key.
void ChangeFocus(bool a_focused);

/// Takes what the system says of the app as a whole. Going to the background and being ended lose the focus; they and
/// low memory commit the preferences at once, since the system may end a background app without a word. Gives whether
/// the event was one of these. The system may send them while the app is about to be stopped, so they are also taken
/// as they are sent (see `FrameLoop`), and a second delivery changes nothing.
bool TranslateLifecycle(const SDL_Event& a_event);

/// From going to the background until the return: nothing may be stepped or drawn then.
bool IsInBackground();

} // namespace Platform
