#pragma once

#include "platform/core/TempDir.h"
#include "platform/host/Launch.h"
#include "platform/services/LocalAdvertising.h"
#include "platform/text/Bitmap.h"

#include <functional>

namespace Platform {
class Renderer;
class Window;
} // namespace Platform

namespace Qelvar::Drive {

using namespace Platform;

/// The device that a session stands in for.
struct SessionOptions {
    /// Without a data folder, a fresh one is used and removed afterwards. The size is 540x960 unless given.
    LaunchOptions launch;
    std::uint64_t seed = 1;
    int fps = 60;
    /// The pixels that cut-outs hide at the top and at the bottom.
    std::array<int, 2> cutouts{};
};

/// The real game at a fixed step, under a fake clock, with no window. It draws only when asked to. The first scene is
/// created by the first frame after a launch, so services can still be replaced before that.
class Session {
public:
    /// Logs an error when the game cannot be launched.
    explicit Session(SessionOptions a_options = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// After every frame that the game has run.
    Event<> e_onFrame;

    bool IsRunning() const { return m_engine != nullptr; }
    /// Why the game stopped its own run, the first time it did, over all launches. Once the running game has
    /// stopped, it stands, and a wait for anything gives up at once.
    const std::optional<std::string>& StopReason() const { return m_stopReason; }

    /// Without the focus the game stands, as in a window, and only the clock moves. After a stop the frames go by,
    /// so that whatever counts them comes to its end, and none of them is run.
    void Frames(int a_count = 1);
    void Wait(float a_seconds) { Frames(FramesIn(a_seconds)); }
    /// False when the condition has not come true within that time.
    bool Until(const std::function<bool()>& a_condition, float a_seconds = 60);
    int FramesIn(float a_seconds) const;

    /// Quits as a player would, and launches again on the same data folder.
    void Restart();
    /// The same with no goodbye: what the game has not written yet is lost.
    void Kill();
    void Quit();

    /// Holds across restarts. At first every advertisement counts as watched.
    void SetAdAnswer(EAdAnswer a_answer);

    /// Draws the game as it stands. Null, with an error logged, when there is no OpenGL ES 3.
    Renderer* Draw();
    /// What the window would show, the bars beside a portrait picture included.
    std::optional<Bitmap> Screenshot();
    /// The same as a PNG file, whose folder is made when needed.
    bool SaveScreenshot(const std::filesystem::path& a_file);

    const SessionOptions& Options() const { return m_options; }
    /// These three count over all launches.
    std::int64_t FrameCount() const { return m_frameCount; }
    double GameSeconds() const { return static_cast<double>(m_frameCount) / m_options.fps; }
    int ErrorCount() const;

private:
    void Start();

    SessionOptions m_options;
    std::optional<TempDir> m_freshDataDir;
    int m_errorsBefore;
    int m_launches = 0;
    std::int64_t m_frameCount = 0;
    EAdAnswer m_adAnswer = EAdAnswer::Watched;
    std::optional<std::string> m_stopReason;
    Ref<LocalAdvertising> m_advertising;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace Qelvar::Drive
