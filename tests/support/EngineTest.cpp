/*
 * Runs an engine over a test's own content and data folders, and steps it by fixed frame times
 * instead of a clock. Spawning goes through the same content files and templates as ordinary
 * assets.
 */
#include "tests/support/EngineTest.h"

namespace Tests {

using namespace Platform;

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // Shutdown comes first, so that errors logged while the engine closes are checked too.
    m_engine.reset();
    EXPECT_THAT(Errors(), IsEmpty());
}

void EngineTest::Restart() {
    m_engine.reset();
    m_engine = std::make_unique<Engine>(EngineSettings{{"content", m_content.Path()}, m_data.Path()});
}

void EngineTest::Frames(int a_count) {
    for (int i = 0; i < a_count; ++i) m_engine->Frame(1 / m_fps);
}

void EngineTest::RunFor(float a_seconds) {
    // At 60 frames per second, 0.5 seconds gives 30 frames.
    Frames(RoundToInt(a_seconds * m_fps));
}

void EngineTest::WriteContent(const std::filesystem::path& a_file, std::string_view a_text) {
    m_content.Write(a_file, a_text);
    Assets::Files().Mount(m_content.Path());
}

Object& EngineTest::Spawn(std::string_view a_json, const Placement& a_placement) {
    // A new number for each spawn keeps a template from clashing with one already loaded.
    const std::string address = fmt::format("Spawned{}", ++m_spawnCount);
    WriteContent("templates/" + address + ".json", a_json);
    Object* object = Instantiate(address, a_placement);
    if (!object) throw std::runtime_error(testing::PrintToString(Errors()));
    return *object;
}

} // namespace Tests
