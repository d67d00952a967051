#include "platform/assets/Catalogue.h"
#include "platform/core/Log.h"
#include "tests/fuzz/Targets.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

TEST(FuzzCorpus, BreaksNoReader) {
    const Platform::Log::Capture silence;
    const std::unique_ptr<Platform::Engine> engine = Fuzz::StartEngine();
    for (const auto& [name, run] : Fuzz::Targets)
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path("tests/fuzz/corpus") / name))
            EXPECT_NO_THROW(run(Platform::AssetFile{.path = file.path()}.ReadText())) << file.path();
}

} // namespace
} // namespace Tests
