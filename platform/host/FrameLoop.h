#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <chrono>
#include <string>

namespace Platform {

class Window;

/// Feeds a window's events to the engine, steps it and draws it. Without the focus it sleeps until something happens.
class FrameLoop final : public Tracked {
public:
    FrameLoop(Engine& a_engine, Window& a_window);

    /// Returns when the player has asked to quit.
    void Run();

private:
    using Stopwatch = std::chrono::steady_clock;

    void TakeEvents();
    void Step();
    void Draw();
    void ApplyKeepAwake() const;
    void Pace() const;
    void OpenBrowser(const std::string& a_url);

    Engine& m_engine;
    Window& m_window;
    Renderer m_renderer{Renderer::CurrentRasteriser()};
    Stopwatch::time_point m_frameStart = Stopwatch::now();
    bool m_windowChanged = false;
    bool m_quitting = false;
};

} // namespace Platform
