/*
 * Fits the game's picture into a window by trimming whichever side is too long.
 */
#include "platform/host/Viewport.h"

#include <algorithm>

namespace Platform {

Rect GameViewport(glm::ivec2 a_windowPixels) {
    const glm::ivec2 fitted{std::min(a_windowPixels.x, a_windowPixels.y * 3 / 4),
                            std::min(a_windowPixels.y, a_windowPixels.x * 21 / 9)};
    // 1600x900 gives 675x900 with its corner at (462, 0); a window of no size still gets one
    // pixel.
    const glm::ivec2 size = glm::max(fitted, 1);
    const glm::ivec2 corner = (a_windowPixels - size) / 2;
    return {corner, corner + size};
}

} // namespace Platform
