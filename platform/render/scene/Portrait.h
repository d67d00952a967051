#pragma once

#include "platform/text/Sprite.h"

namespace Platform {

class ScenePainter;

/// Draws the subject of a picture on a clear background, without touching the scene: a template is read as it lies, and
/// shows its active models but not what hangs on their bones. Empty, with an error logged, for an unknown subject.
/// It changes the bound target.
Bitmap DrawPortrait(const ModelPicture& a_picture, glm::ivec2 a_size, ScenePainter& a_painter);

} // namespace Platform
