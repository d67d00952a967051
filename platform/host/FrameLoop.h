#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <chrono>
#include <string>
#include <thread>

union SDL_Event;

namespace Platform {

class Window;

/// Feeds a window's events to the engine, steps it and draws it. Without the focus it sleeps until something happens;
/// in the background it stands still whatever happens, until the app comes back.
class FrameLoop final : public Tracked {
public:
    FrameLoop(Engine& a_engine, Window& a_window);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Returns when the player or the system has asked to quit, or the game has stopped its run.
    void Run();
    /// Takes the events that have come, waiting for one when there is nothing to step, and steps and draws a frame
    /// unless the game stands still. False once asked to quit or stopped.
    bool Turn();
    int FramesDrawn() const { return m_framesDrawn; }

private:
    using Stopwatch = std::chrono::steady_clock;

    /// Sees every event as it is sent, on whatever thread sends it.
    static int Watch(void* a_loop, SDL_Event* a_event);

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
    std::thread::id m_thread = std::this_thread::get_id();
    int m_framesDrawn = 0;
    bool m_windowChanged = false;
    bool m_quitting = false;
};

} // namespace Platform
