/*
 * Projects world positions through a camera, either to test them against the screen's pixels or to
 * place them on a canvas.
 */
#include "framework/core/ScreenSpace.h"

#include "platform/camera/Camera.h"
#include "platform/core/Screen.h"

namespace Corvel::ExtensionMethods {

bool IsOnScreen(const Camera& a_camera, Vec3 a_position, float a_widthOffset, float a_heightOffset) {
    const Vec3 point = a_camera.WorldToScreen(a_position);
    const Vec2 size = Screen::Size();
    return point.x > -a_widthOffset && point.x < size.x + a_widthOffset && point.y > -a_heightOffset &&
           point.y < size.y + a_heightOffset;
}

Vec2 WorldToCanvasCoords(Vec3 a_position, Vec2 a_canvasSize) {
    const Camera* camera = Camera::Main();
    // Taking off half moves the origin to the centre: viewport x 0.75 on a canvas 800 wide gives
    // 200.
    return camera ? (Vec2(camera->WorldToViewport(a_position)) - 0.5F) * a_canvasSize : Vec2(0);
}

} // namespace Corvel::ExtensionMethods
