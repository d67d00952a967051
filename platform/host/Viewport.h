#pragma once

#include "platform/core/Math.h"

namespace Platform {

/// The pixels of a window that the game fills: all of them from 3:4 to 9:21, else the largest centred part that is.
Rect GameViewport(glm::ivec2 a_windowPixels);

} // namespace Platform
