/*
 * Collects the outcome of a run as one JSON object and tells failures on stderr as they come. Keys
 * and failures are added first and Close is called once, since it ends the object and quits the
 * game.
 */
#include "tools/drive/Report.h"

#include "platform/host/Device.h"
#include "platform/scene/Scenes.h"
#include "tools/drive/StateHash.h"

namespace Qelvar::Drive {

std::string GameStopped(std::string_view a_reason) {
    return fmt::format("the game stopped: {}", a_reason);
}

void Report::Fail(std::string a_reason) {
    if (const std::optional<std::string>& stop = Device::StopReason()) {
        if (std::exchange(m_saidStop, true)) return;
        // A reason that already ends with the stop line is kept, for it may begin with the place
        // in a scenario.
        if (!a_reason.ends_with(GameStopped(*stop))) a_reason = GameStopped(*stop);
    }
    fmt::print(stderr, "{}\n", a_reason);
    if (m_failure.empty()) m_failure = std::move(a_reason);
}

const std::string& Report::Close(Session& a_session) {
    Add("frames", a_session.FrameCount());
    Add("game_seconds", std::round(a_session.GameSeconds() * 1000) / 1000);
    Add("scene", Scenes::ActiveName());
    Add("state_hash", StateHash());
    // What a stopped game said is why all else failed, and it has been logged.
    if (const std::optional<std::string>& reason = a_session.StopReason();
        reason && !m_failure.ends_with(GameStopped(*reason)))
        m_failure = GameStopped(*reason);
    // An error on the way out counts too.
    a_session.Quit();
    m_errors = a_session.ErrorCount();
    Add("errors", m_errors);
    if (!m_failure.empty()) Add("failure", m_failure);
    // IsOk reads the error count stored above, so this has to come after it.
    Add("ok", IsOk());
    m_writer.EndObject();
    return m_writer.Text();
}

} // namespace Qelvar::Drive
