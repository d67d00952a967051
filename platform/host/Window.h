#pragma once

#include "platform/text/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Platform {

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window lives. One exists at a time.
class Window {
    struct Key {};

public:
    struct Settings {
        std::string title;
        /// Absent: a portrait window that fits the desktop.
        std::optional<glm::ivec2> size;
        /// Needs no display and shows nothing.
        bool offscreen = false;
    };

    /// Null when there is no display or no OpenGL ES 3; `o_problem` then says which, in one line.
    static std::unique_ptr<Window> Open(const Settings& a_settings, std::string& o_problem);

    explicit Window(Key) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size of the default framebuffer, which has colour and depth and is not multisampled.
    glm::ivec2 PixelSize() const;
    /// The size in the units of mouse events, which are larger than pixels on a high-density display.
    glm::ivec2 PointSize() const;
    /// Whether `Present` waits for the display.
    bool HasVsync() const { return m_hasVsync; }
    /// Of the display that it is on, in hertz.
    int RefreshRate() const;
    bool IsMinimised() const;

    /// What has been drawn and not yet presented.
    Bitmap ReadPixels() const;
    void Present();
    void SetIcon(const Bitmap& a_icon);

private:
    bool Create(const Settings& a_settings, std::string& o_problem);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_videoStarted = false;
    bool m_hasVsync = false;
};

} // namespace Platform
