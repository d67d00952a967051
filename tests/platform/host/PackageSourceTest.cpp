/*
 * Checks that a package source returns the exact bytes of a file under its root, and otherwise
 * throws an error that names the file.
 */
#include "platform/host/PackageSource.h"

#include "platform/core/JsonNode.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Platform;
using testing::HasSubstr;

TEST(PackageSource, ReadsAWholeFileByItsName) {
    const TempDir folder;
    std::string bytes(200'000, 'x');
    // A zero byte early on: a read that treats the content as a C string would end after 7 bytes.
    bytes[7] = '\0';
    folder.Write("fonts/Body.ttf", bytes);
    EXPECT_EQ(PackageSource(folder.Path()).Read("fonts/Body.ttf"), bytes);
}

TEST(PackageSource, NamesTheFileThatItCannotRead) {
    const TempDir folder;
    // Writing a file below it makes Body.ttf a folder.
    folder.Write("fonts/Body.ttf/part", "");
    // This file does exist beside the root, so a refusal cannot come from its absence.
    folder.Write("outside.json", "{}");
    const PackageSource source(folder.Path() / "fonts");
    // Missing, a folder in the place of a file, and names that would leave the content.
    for (const char* name : {"Title.ttf", "Body.ttf", "../outside.json", "/etc/passwd"}) {
        try {
            source.Read(name);
            ADD_FAILURE() << name << " was read";
        } catch (const ReadError& error) {
            EXPECT_THAT(error.what(), HasSubstr(name));
        }
    }
}

} // namespace
} // namespace Tests
