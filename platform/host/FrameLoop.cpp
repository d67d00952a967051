#include "platform/host/FrameLoop.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/host/Device.h"
#include "platform/host/EventTranslator.h"
#include "platform/host/Viewport.h"
#include "platform/host/Window.h"

#include <SDL.h>

namespace Platform {

FrameLoop::FrameLoop(Engine& a_engine, Window& a_window) : m_engine(a_engine), m_window(a_window) {
    Device::UrlOpened().Add(this, &FrameLoop::OpenBrowser);
    SDL_AddEventWatch(&FrameLoop::Watch, this);
}

FrameLoop::~FrameLoop() {
    SDL_DelEventWatch(&FrameLoop::Watch, this);
}

void FrameLoop::Run() {
    while (Turn()) {
    }
    // To the game, quitting is going to the background for good.
    ChangeFocus(false);
}

bool FrameLoop::Turn() {
    TakeEvents();
    if (m_quitting || Device::StopReason()) return false;
    ApplyKeepAwake();
    if (IsInBackground() || (!std::exchange(m_windowChanged, false) && !Engine::HasFocus())) return true;
    Step();
    if (!m_window.IsMinimised()) Draw();
    Pace();
    return true;
}

// A phone's system may stop or end the app as soon as it has told it, before the queue is read. Sent on the game's
// own thread, the news is taken at once; from another, the game would race itself, so it waits in the queue.
int FrameLoop::Watch(void* a_loop, SDL_Event* a_event) {
    if (std::this_thread::get_id() == static_cast<FrameLoop*>(a_loop)->m_thread) TranslateLifecycle(*a_event);
    return 0;
}

void FrameLoop::TakeEvents() {
    if (!Engine::HasFocus() || IsInBackground()) {
        SDL_WaitEvent(nullptr);
        m_frameStart = Stopwatch::now();
    }
    const EventTranslator translator(m_window.PixelSize(), m_window.PointSize());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        m_quitting |= event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING;
        m_windowChanged |= event.type == SDL_WINDOWEVENT;
        translator.Translate(event);
    }
}

void FrameLoop::Step() {
    const Stopwatch::time_point lastStart = std::exchange(m_frameStart, Stopwatch::now());
    const Vec2 size = GameViewport(m_window.PixelSize()).Size();
    const bool resized = size != Screen::Size();
    Screen::Set(size);
    // Without the focus a frame takes no time, and only lays the interface out again.
    if (Engine::HasFocus())
        m_engine.Frame(std::chrono::duration<float>(m_frameStart - lastStart).count());
    else if (resized)
        m_engine.Frame(0);
}

void FrameLoop::Draw() {
    const glm::ivec2 pixels = m_window.PixelSize();
    m_renderer.Draw(pixels, GameViewport(pixels));
    m_window.Present();
    ++m_framesDrawn;
}

void FrameLoop::ApplyKeepAwake() const {
    if (Device::KeepsScreenAwake() && Engine::HasFocus())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void FrameLoop::Pace() const {
    // Vsync may be promised and not kept, so there is a limit even then, too high to get in its way.
    const int rate = m_window.RefreshRate() * (m_window.HasVsync() ? 2 : 1);
    std::this_thread::sleep_until(m_frameStart + std::chrono::duration<double>(1.0 / rate));
}

void FrameLoop::OpenBrowser(const std::string& a_url) {
    if (SDL_OpenURL(a_url.c_str()) != 0) Log::Warning("Cannot open {}: {}", a_url, SDL_GetError());
}

} // namespace Platform
