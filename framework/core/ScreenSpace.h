#pragma once

#include "framework/Framework.h"

namespace Platform {
class Camera;
}

namespace Corvel::ExtensionMethods {

/// Whether the position shows on the screen widened by the offsets, in pixels, on each side.
bool IsOnScreen(const Camera& a_camera, Vec3 a_position, float a_widthOffset = 0, float a_heightOffset = 0);
/// Where the main camera shows the position, from the centre of a canvas of that size; zero without a camera.
Vec2 WorldToCanvasCoords(Vec3 a_position, Vec2 a_canvasSize);

} // namespace Corvel::ExtensionMethods
