/*
 * Draws contact sheets of a figure in different clips and compares the pictures, then checks that
 * an unknown figure or clip gives no sheet but a logged error.
 */
#include "tools/drive/Preview.h"

#include "platform/core/Log.h"
#include "tools/drive/Session.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Qelvar::Drive;

// The session lasts for this one call, so no sheet is affected by an earlier one.
std::optional<Bitmap> Sheet(const PreviewOptions& a_options) {
    Session session({.launch = {.contentDirs = {"content"}, .size = {{64, 64}}, .scene = ""}});
    return MakeContactSheet(session, a_options);
}

TEST(Preview, ShowsTheClipThatIsAskedFor) {
    const auto standing = Sheet({.addresses = {"figures/soldier"}, .clips = {"idle"}});
    const auto falling = Sheet({.addresses = {"figures/soldier"}, .clips = {"fall"}});
    ASSERT_TRUE(standing && falling);
    EXPECT_EQ(standing->size, falling->size);
    EXPECT_FALSE(standing->pixels == falling->pixels);
}

// One unknown address spoils the whole sheet, even beside a known one.
TEST(Preview, GivesNoSheetForAnUnknownSubjectOrClip) {
    Log::Capture log;
    EXPECT_FALSE(Sheet({.addresses = {"figures/soldier", "figures/nobody"}}));
    EXPECT_FALSE(Sheet({.addresses = {"figures/soldier"}, .clips = {"waltz"}}));
    EXPECT_THAT(log.Take(Log::ELevel::Error),
                testing::ElementsAre(testing::HasSubstr("figures/nobody"), testing::HasSubstr("lacks")));
}

} // namespace
} // namespace Tests
