/*
 * Opens an SDL window with its OpenGL ES context and answers what the frame loop asks of it.
 * `Open` makes an empty `Window`, and `Create` fills it in a fixed order: hints, video, context
 * attributes, window, context. When a step fails, the members of the later ones stay null or
 * false, so the destructor undoes just what was done. Sizes and refresh rate are asked of SDL at
 * each call, so nothing here has to follow a resize.
 */
#include "platform/host/Window.h"

#include "platform/host/DriverLeaks.h"
#include "platform/text/BitmapExport.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace Platform {

namespace {

constexpr glm::ivec2 PreferredSize{720, 1280};
constexpr glm::ivec2 MinimumSize{180, 320};
constexpr int UsualRefreshRate = 60;
constexpr float DesktopShare = 0.9F;

glm::ivec2 SizeThatFitsTheDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PreferredSize;
    const glm::vec2 room = glm::vec2(desktop.w, desktop.h) * DesktopShare / glm::vec2(PreferredSize);
    // The tighter side sets the scale, which never enlarges. A usable desktop of 1280x800 allows
    // 1.6 across and 0.5625 down, which gives 405x720.
    return glm::vec2(PreferredSize) * std::min({room.x, room.y, 1.0F});
}

/// Left to itself on Linux, SDL probes libraries that print complaints, and then settles for a driver that shows
/// nothing.
bool StartVideo(bool a_offscreen) {
    if (a_offscreen) return SDL_VideoInit("offscreen") == 0;
    // A driver named in the environment is left for SDL to pick up by itself.
    if (SDL_getenv("SDL_VIDEODRIVER") || std::string_view(SDL_GetPlatform()) != "Linux")
        return SDL_VideoInit(nullptr) == 0;
    // SDL tries the names in order, so under Wayland x11 still comes first.
    return SDL_VideoInit(SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11") == 0;
}

void AskForGles3() {
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

} // namespace

std::unique_ptr<Window> Window::Open(const Settings& a_settings, std::string& o_problem) {
    // `make_unique` needs a public constructor; the private `Key` still keeps others from calling
    // it.
    auto window = std::make_unique<Window>(Key{});
    return window->Create(a_settings, o_problem) ? std::move(window) : nullptr;
}

bool Window::Create(const Settings& a_settings, std::string& o_problem) {
    // A tool that draws offscreen must still end on Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, a_settings.offscreen ? "1" : "0");
    // SDL holds the screen saver off unless told otherwise. It is allowed here, and
    // `FrameLoop::ApplyKeepAwake` decides from then on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    m_videoStarted = StartVideo(a_settings.offscreen);
    if (!m_videoStarted) {
        o_problem = "There is no display to open a window on.";
        return false;
    }

    AskForGles3();
    const glm::ivec2 size = a_settings.size ? *a_settings.size : SizeThatFitsTheDesktop();
    m_window = SDL_CreateWindow(a_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    // Without a window the context is null too, so one check catches both failures.
    if (!m_context) {
        o_problem = fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError());
        return false;
    }
    ExcuseDriverLeaks();

    if (!a_settings.offscreen) {
        SDL_SetWindowMinimumSize(m_window, MinimumSize.x, MinimumSize.y);
        // Stays false if the driver refuses; `FrameLoop::Pace` then holds frames to the refresh
        // rate itself.
        m_hasVsync = SDL_GL_SetSwapInterval(1) == 0;
        // Nothing is typed into the game, and an input method would swallow the steering keys.
        SDL_StopTextInput();
    }
    return true;
}

Window::~Window() {
    // In reverse order of creation, as the context needs its window and the window needs the video
    // system.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_VideoQuit();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
    // SDL gives 0 for an unknown rate, and a failed call leaves the zeroed mode. `FrameLoop::Pace`
    // divides by the result, so it must be above zero.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
}

Bitmap Window::ReadPixels() const {
    Bitmap picture(PixelSize());
    // Reads the window's own buffer whatever was bound before, and leaves it bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // The alpha that drawing left behind is no part of what the window shows, so the picture is
    // made opaque.
    for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

void Window::SetIcon(const Bitmap& a_icon) {
    if (const std::shared_ptr<SDL_Surface> surface = ToSurface(a_icon)) SDL_SetWindowIcon(m_window, surface.get());
}

} // namespace Platform
