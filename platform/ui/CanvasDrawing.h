#pragma once

namespace Platform {

class Camera;
class DrawList;

/// Adds the canvases in the world that the camera sees, by their order and then from far to near.
void DrawWorldCanvases(const Camera& a_camera, DrawList& a_list);

/// Adds the screen canvases, back to front.
void DrawScreenCanvases(DrawList& a_list);

} // namespace Platform
