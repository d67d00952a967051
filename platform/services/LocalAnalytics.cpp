/*
 * Writes each event to disk as one line of JSON as soon as it is reported, moving a full file
 * aside first. Without a data folder, events are dropped.
 */
#include "platform/services/LocalAnalytics.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/host/Device.h"

#include <fstream>

namespace Platform {

namespace {

std::string LineOf(const AnalyticsEvent& a_event) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Member("time", Clock::UtcNow().ToIso());
    writer.Member("event", a_event.name);
    writer.Key("parameters");
    writer.BeginObject();
    for (const auto& [name, value] : a_event.parameters)
        std::visit([&](const auto& a_value) { writer.Member(name, a_value); }, value);
    writer.EndObject();
    writer.EndObject();
    return writer.Text() + '\n';
}

} // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() {
    return std::make_unique<LocalAnalytics>();
}

void LocalAnalytics::Report(const AnalyticsEvent& a_event) {
    const std::filesystem::path& folder = Engine::Settings().dataDir;
    // Nothing of a run that has stopped is kept.
    if (folder.empty() || Device::StopReason()) return;
    const std::filesystem::path path = folder / "analytics.jsonl";
    // Built before the size check, because its length counts towards the limit.
    const std::string line = LineOf(a_event);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The limit is 262144 bytes: with 262100 in the file, a line of 100 moves it aside first. A
    // missing file sets `error` and skips this. If the rename fails, the line still goes to the
    // old file.
    if (!error && size + line.size() > MaxFileBytes)
        std::filesystem::rename(path, folder / "analytics.jsonl.old", error);

    // One test covers opening, writing and flushing.
    if (!(std::ofstream(path, std::ios::app | std::ios::binary) << line << std::flush))
        Log::Warning("Cannot write to {}", path.string());
}

} // namespace Platform
