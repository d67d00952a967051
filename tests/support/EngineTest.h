#pragma once

#include "platform/core/Engine.h"
#include "platform/scene/Component.h"
#include "tests/support/ContentDir.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace Tests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A running engine with the game's content, a folder for the test's own content on top of it, a fresh data folder and
/// no scene. The test fails if it leaves an error in the log that it did not take with `Errors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts again on the same folders.
    void Restart();

    void Frames(int a_count = 1);
    /// As many frames as last that long in real time.
    void RunFor(float a_seconds);

    /// Adds a file to the content, or hides one that has not been loaded yet: "templates/door.json".
    void WriteContent(const std::filesystem::path& a_file, std::string_view a_text);

    /// Instantiates a template given as text. The test stops if it cannot be read.
    Platform::Object& Spawn(std::string_view a_json, const Platform::Placement& a_placement = {});

    /// Takes the lines logged since the last call.
    std::vector<std::string> Errors() { return m_log.Take(Platform::Log::ELevel::Error); }
    std::vector<std::string> Warnings() { return m_log.Take(Platform::Log::ELevel::Warning); }
    std::vector<std::string> Infos() { return m_log.Take(Platform::Log::ELevel::Info); }

    const std::filesystem::path& DataDir() const { return m_data.Path(); }
    /// Where `WriteContent` puts its files.
    const std::filesystem::path& ContentPath() const { return m_content.Path(); }
    Platform::Engine& TheEngine() { return *m_engine; }

    float m_fps = 60;

private:
    Platform::Log::Capture m_log;
    TempDir m_data;
    ContentDir m_content;
    std::unique_ptr<Platform::Engine> m_engine;
    int m_spawnCount = 0;
};

} // namespace Tests
