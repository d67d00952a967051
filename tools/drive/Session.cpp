#include "tools/drive/Session.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Screen.h"
#include "platform/host/Device.h"
#include "platform/host/EventTranslator.h"
#include "platform/host/Viewport.h"
#include "platform/host/Window.h"
#include "platform/render/Renderer.h"
#include "platform/text/BitmapExport.h"

#include <cmath>
#include <fstream>

namespace Qelvar::Drive {

namespace {

constexpr glm::ivec2 DefaultSize{540, 960};
/// Noon on 1 June 2025.
constexpr double FirstLaunchUnixSeconds = 1748779200;
/// Where a data folder keeps the driver's clock, so that a later run on it goes on from where the last one stopped, as
/// a phone's clock would: a save is never made after the moment at which the next launch begins.
constexpr std::string_view ClockFile = "drive-clock";

DateTime StartOfClock(const std::filesystem::path& a_dataDir) {
    std::ifstream file(a_dataDir / ClockFile);
    double seconds = 0;
    const bool isKept = file && (file >> seconds) && std::isfinite(seconds) && seconds > FirstLaunchUnixSeconds;
    return DateTime::FromUnixSeconds(isKept ? seconds : FirstLaunchUnixSeconds);
}

void KeepClock(const std::filesystem::path& a_dataDir) {
    std::ofstream(a_dataDir / ClockFile) << fmt::format("{:.3f}\n", Clock::UtcNow().UnixSeconds());
}

} // namespace

Session::Session(SessionOptions a_options) : m_options(std::move(a_options)), m_errorsBefore(Log::ErrorCount()) {
    LaunchOptions& launch = m_options.launch;
    if (launch.dataDir.empty()) launch.dataDir = m_freshDataDir.emplace().Path();
    launch.size = launch.size.value_or(DefaultSize);
    Clock::UseFake(StartOfClock(launch.dataDir));
    Start();
}

Session::~Session() {
    Quit();
    Clock::UseReal();
}

void Session::Start() {
    // Each launch has its own seed, or a restarted game would repeat its dice.
    constexpr std::uint64_t SeedStep = 1'000'003;
    std::string problem;
    m_engine = Launch(m_options.launch, m_options.seed + SeedStep * m_launches++, problem);
    if (!m_engine) return Log::Error(problem);
    // The launch reads what every scene needs, and may stop on it.
    if (!m_stopReason) m_stopReason = Device::StopReason();

    const Vec2 size = GameViewport(m_options.launch.size.value_or(DefaultSize)).Size();
    const auto [top, bottom] = m_options.cutouts;
    Screen::Set(size, {Vec2(0, bottom), size - Vec2(0, top)});
    m_advertising = &Advertising::Provide<LocalAdvertising>();
    m_advertising->SetAnswer(m_adAnswer);
}

void Session::Quit() {
    if (!IsRunning()) return;
    ChangeFocus(false);
    m_renderer.reset();
    m_engine.reset();
    // A game that stopped writes nothing more into its folder, and neither does its driver.
    if (!m_stopReason) KeepClock(m_options.launch.dataDir);
}

void Session::Restart() {
    Quit();
    Start();
}

void Session::Kill() {
    if (IsRunning()) Preferences::Abandon();
    m_renderer.reset();
    m_engine.reset();
    Start();
}

void Session::Frames(int a_count) {
    const float step = 1.0F / static_cast<float>(m_options.fps);
    for (int i = 0; i < a_count && IsRunning(); ++i) {
        if (Device::StopReason()) {
            ++m_frameCount;
            continue;
        }
        if (!Engine::HasFocus()) {
            Clock::Advance(step);
            continue;
        }
        m_engine->Frame(step);
        ++m_frameCount;
        if (!m_stopReason) m_stopReason = Device::StopReason();
        e_onFrame.Raise();
    }
}

bool Session::Until(const std::function<bool()>& a_condition, float a_seconds) {
    for (int left = FramesIn(a_seconds); !a_condition(); --left) {
        if (left <= 0 || (IsRunning() && Device::StopReason())) return false;
        Frames();
    }
    return true;
}

int Session::FramesIn(float a_seconds) const {
    return RoundToInt(static_cast<double>(a_seconds) * m_options.fps);
}

void Session::SetAdAnswer(EAdAnswer a_answer) {
    m_adAnswer = a_answer;
    if (m_advertising) m_advertising->SetAnswer(a_answer);
}

Renderer* Session::Draw() {
    const glm::ivec2 size = m_options.launch.size.value_or(DefaultSize);
    if (!m_window) {
        std::string problem;
        m_window = Window::Open({.size = size, .offscreen = true}, problem);
        if (!m_window) {
            Log::Error(problem);
            return nullptr;
        }
    }
    if (!m_renderer) m_renderer = std::make_unique<Renderer>();
    m_renderer->Draw(size, GameViewport(size));
    return m_renderer.get();
}

std::optional<Bitmap> Session::Screenshot() {
    if (!Draw()) return std::nullopt;
    return m_window->ReadPixels();
}

bool Session::SaveScreenshot(const std::filesystem::path& a_file) {
    const std::optional<Bitmap> picture = Screenshot();
    return picture && SavePng(*picture, a_file);
}

int Session::ErrorCount() const {
    return Log::ErrorCount() - m_errorsBefore;
}

} // namespace Qelvar::Drive
