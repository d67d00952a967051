#include "platform/host/Device.h"

#include "platform/host/Launch.h"
#include "platform/host/Viewport.h"
#include "tests/support/EngineTest.h"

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

TEST(WindowSize, MustBeTwoSensibleNumbers) {
    EXPECT_EQ(ParseWindowSize("540x960"), glm::ivec2(540, 960));
    for (const char* text : {"540", "540x", "0x960", "-540x960", "540x960x2", "99999x960", "axb"})
        EXPECT_FALSE(ParseWindowSize(text)) << text;
}

TEST(Viewport, FillsAPortraitWindowAndIsCentredInAnyOther) {
    EXPECT_EQ(GameViewport({1080, 2340}), (Rect{{0, 0}, {1080, 2340}}));
    EXPECT_EQ(GameViewport({1280, 720}), (Rect{{370, 0}, {910, 720}}));
    EXPECT_EQ(GameViewport({90, 410}), (Rect{{0, 100}, {90, 310}}));
    EXPECT_EQ(GameViewport({0, 0}).Size(), Vec2(1));
}

} // namespace
} // namespace Tests
