/*
 * Covers what the host layer takes from outside and gives back: web addresses, locales, the reason
 * for a stop, window sizes and the area the game fills. The longest test compares the files of the
 * data folder before and after a stop, to prove that nothing is saved once the game has stopped.
 */
#include "platform/host/Device.h"

#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"
#include "platform/host/Launch.h"
#include "platform/host/Viewport.h"
#include "platform/services/Analytics.h"
#include "platform/services/NotificationService.h"
#include "tests/support/EngineTest.h"

#include <fstream>
#include <map>

namespace Tests {
namespace {

using namespace Platform;
using DeviceTest = EngineTest;

struct Browser final : Tracked {
    void Open(const std::string& a_url) { pages.push_back(a_url); }
    std::vector<std::string> pages;
};

TEST_F(DeviceTest, OpensOnlyPlainWebAddresses) {
    Browser browser;
    Device::UrlOpened().Add(&browser, &Browser::Open);
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://a.example/ b", "https://a.example/\n"}) {
        Device::OpenUrl(url);
        // Every refusal logs one error. The count is 1 again each time round, so Errors() has to
        // start afresh after it is read.
        EXPECT_EQ(Errors().size(), 1) << url;
    }
    Device::OpenUrl("https://a.example/?id=1&b=2");
    EXPECT_THAT(browser.pages, ElementsAre("https://a.example/?id=1&b=2"));
}

TEST_F(DeviceTest, ReducesALocaleToItsLanguage) {
    for (const auto& [given, language] : {std::pair{"RU", "ru"}, {"pt_BR.UTF-8", "pt"}, {"zh-Hant", "zh"}}) {
        Device::SetLanguage(given);
        EXPECT_EQ(Device::Language(), language);
    }
}

/// Every file of the data folder, by name.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& a_folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(a_folder)) {
        // Binary mode keeps the bytes as they are, so two snapshots differ if any byte does.
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return files;
}

TEST_F(DeviceTest, AStopIsOneLineWhateverItsReasonHoldsAndTheRunWritesNothingAfterIt) {
    // Touches three separate stores, since each could write on its own after the stop.
    const auto writeSomething = [](std::string_view a_what) {
        Preferences::SetString("last", a_what);
        Analytics::Get().Report({std::string(a_what)});
        NotificationService::Get().Schedule({.title = std::string(a_what)}, Clock::Now().AddHours(8));
    };
    writeSomething("before");
    Frames(1);
    const std::map<std::string, std::string> before = FilesIn(DataDir());
    // Without files to begin with, the comparison at the end would prove nothing.
    ASSERT_THAT(before, testing::SizeIs(3)) << "the preferences, the reminders and the events";

    // Holds line breaks and control characters, among them U+2028 and U+0085 in UTF-8. These must
    // come out as visible escapes, while the last letter, an ordinary non-ASCII one, stays as it
    // is.
    Device::Stop("config/equipment.json: unknown name \"BO\nDY\"\r\t\x01\x7F, \xE2\x80\xA8\xC2\x85 \xC3\xA9");
    const std::string line = R"(config/equipment.json: unknown name "BO\nDY"\r\t\x01\x7F, \u2028\u0085 )"
                             "\xC3\xA9";
    EXPECT_EQ(Device::StopReason(), line);
    Log::Error("what goes wrong after it");
    writeSomething("after");
    Frames(2);
    EXPECT_THAT(Errors(), ElementsAre(line)) << "the last line of the log";
    // A restart shuts the engine down, which is the last chance for a store to save what is
    // pending.
    Restart();
    EXPECT_EQ(FilesIn(DataDir()), before) << "not even on the way out";
}

TEST(WindowSize, MustBeTwoSensibleNumbers) {
    EXPECT_EQ(ParseWindowSize("540x960"), glm::ivec2(540, 960));
    for (const char* text : {"540", "540x", "0x960", "-540x960", "540x960x2", "99999x960", "axb"})
        EXPECT_FALSE(ParseWindowSize(text)) << text;
}

TEST(Viewport, FillsAPortraitWindowAndIsCentredInAnyOther) {
    EXPECT_EQ(GameViewport({1080, 2340}), (Rect{{0, 0}, {1080, 2340}}));
    // Too wide: 720 high allows a width of 540, and (1280 - 540) / 2 leaves 370 on either side.
    EXPECT_EQ(GameViewport({1280, 720}), (Rect{{370, 0}, {910, 720}}));
    // Too tall: 90 wide allows a height of 210, which leaves 100 above and below.
    EXPECT_EQ(GameViewport({90, 410}), (Rect{{0, 100}, {90, 310}}));
    // An empty window still gives a size of one, so that it can be divided by.
    EXPECT_EQ(GameViewport({0, 0}).Size(), Vec2(1));
}

} // namespace
} // namespace Tests
