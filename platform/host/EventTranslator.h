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

} // namespace Platform
