#pragma once

#include "platform/core/Math.h"
#include "platform/text/Bitmap.h"

#include <memory>

namespace Platform {

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Our side of drawing: culling, posing, laying out and batching, without the time spent inside the driver.
    double submitMs = 0;
};

/// On a GPU calls are dear and pixels cheap. In software it is the other way round, so there the edges of models are
/// not smoothed and the interface takes many more calls.
enum class ERasteriser { GPU, SOFTWARE };

/// Draws whole frames: the cameras that film for pictures, the main camera, and the screen's canvases over it. It only
/// reads the scene. It needs a current GL context for as long as it lives.
class Renderer {
public:
    explicit Renderer(ERasteriser a_tunedFor = ERasteriser::GPU);
    ~Renderer();

    /// What stands behind the current GL context.
    static ERasteriser CurrentRasteriser();

    /// Draws a frame into a part of the window, with bars around it.
    void Draw(glm::ivec2 a_windowSize, const Rect& a_viewport);

    /// Draws a frame off screen. Its size should be that of `Screen`, which the cameras and canvases go by.
    void DrawFrame(glm::ivec2 a_size);
    /// What `DrawFrame` drew last; empty before the first.
    Bitmap ReadFrame() const;

    const FrameStats& Stats() const;

private:
    class Pipeline;

    std::unique_ptr<Pipeline> m_pipeline;
};

} // namespace Platform
