/*
 * Runs each fuzz target on the files in the corpus folder of its name, and fails for any file that
 * makes it throw.
 */
#include "platform/core/FileSource.h"
#include "platform/core/Log.h"
#include "tests/fuzz/Targets.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

TEST(FuzzCorpus, BreaksNoReader) {
    const Platform::Log::Capture silence;
    const std::unique_ptr<Platform::Engine> engine = Fuzz::StartEngine();
    for (const auto& [name, run] : Fuzz::Targets) {
        // A target needs such a folder even if it is empty: directory_iterator throws without one.
        const std::filesystem::path folder = std::filesystem::path("tests/fuzz/corpus") / name;
        const Platform::FolderSource corpus(folder);
        for (const auto& file : std::filesystem::directory_iterator(folder))
            EXPECT_NO_THROW(run(corpus.Read(file.path().filename().string()))) << file.path();
    }
}

} // namespace
} // namespace Tests
