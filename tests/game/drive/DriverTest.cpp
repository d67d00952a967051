#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "tests/support/Near.h"
#include "tools/drive/ContentCheck.h"
#include "tools/drive/Report.h"
#include "tools/drive/Scenario.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Qelvar::Drive;
using namespace testing;

class DriverTest : public Test, public Tracked {
protected:
    std::string Play(std::string_view a_script) { return PlayScenario(m_session, a_script, "test").value_or(""); }

    void OnFire(void (DriverTest::*a_listener)()) {
        m_session.Frames();
        Scenes::Roots().front()->FindChild("Fire")->GetComponent<Button>()->e_onClick.Add(this, a_listener);
    }

    Log::Capture m_log;
    Session m_session{{.launch = {.contentDirs = {"tests/host/content"}, .size = {{320, 240}}, .scene = "Controls"}}};

public:
    void CountClick() { ++clicks; }
    void LogAnError() { Log::Error("Jammed"); }
    int clicks = 0;
};

TEST_F(DriverTest, RetriesOnlyWithinABlockAndNotForEver) {
    OnFire(&DriverTest::CountClick);
    EXPECT_THAT(Play("retry\ntap Fire\ndone\nexpect hidden Fire"), HasSubstr("test:4:"));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Play("retry\ntap Fire\nexpect hidden Fire\ndone"), HasSubstr("test:3:"));
    EXPECT_GT(clicks, 10);
}

TEST_F(DriverTest, PlaysThroughTheRealInterface) {
    OnFire(&DriverTest::CountClick);
    EXPECT_EQ(Play(R"(
        until scene Controls   # a comment
        expect text Fire Fire at will
        expect text Fire/Caption "Fire at will"
        tap Fire
        tap Caption
        tap Hidden anyway
        expect hidden Last
        drag List 0 290 0.5
        until visible Last
        expect hidden First
        expect hidden Fire#2)"),
              "");
    EXPECT_EQ(clicks, 3);
}

TEST_F(DriverTest, NamesTheLineThatFails) {
    OnFire(&DriverTest::LogAnError);
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\n\njump", "test:3: jump: unknown command"},
        {"wait -1", "test:1: wait -1: expected wait SECONDS"},
        {"focus maybe", "expected focus on|off"},
        {"# nothing", "has no commands"},
        {"key F13 1", "no such key"},
        {"tap Nothing", "not visible"},
        {"tap Hidden", "covered by Controls/Fire"},
        {"expect text Fire Hold", "Fire at will"},
        {"expect hidden Fire", "not hidden"},
        {"until scene Other", "the scene is Controls"},
        {"tap Fire\nwait 1", "test:1: tap Fire: an error was logged"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(Play(script), HasSubstr(failure));
}

TEST_F(DriverTest, TheThumbTakesTheStickAgainAfterLosingIt) {
    Hands hands(m_session);
    m_session.Frames();
    const Joystick& stick = *Scenes::Find<Joystick>();
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, -1), Vec2(-0.6F, 0.8F)}) {
        EXPECT_TRUE(hands.Steer(direction));
        m_session.Frames();
        EXPECT_THAT(Vec3(stick.Direction(), 0), Near({direction, 0}));
    }
    Play("focus off\nfocus on\nwait 0.1");
    EXPECT_FALSE(stick.IsHeld());
    hands.Steer({1, 0});
    m_session.Frames();
    EXPECT_THAT(Vec3(stick.Direction(), 0), Near({1, 0, 0}));
}

TEST_F(DriverTest, ARestartKeepsWhatAKillLoses) {
    Preferences::SetInt("kept", 1);
    m_session.Restart();
    Preferences::SetInt("lost", 1);
    m_session.Kill();
    EXPECT_TRUE(Preferences::HasKey("kept"));
    EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(DriverTest, TheClockRunsOnWhileTheGameIsAway) {
    const DateTime start = Clock::UtcNow();
    EXPECT_EQ(Play("wait 2\nfocus off\nwait 10\nfocus on\nclock +3600\nrestart\nwait 1"), "");
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(start), 3613, 0.01);
    EXPECT_EQ(m_session.GameSeconds(), 3);
}

TEST_F(DriverTest, AScreenshotShowsTheGameCentredAlsoAfterARestart) {
    for (int launch = 0; launch < 2; ++launch, m_session.Restart()) {
        m_session.Frames();
        const Bitmap picture = m_session.Screenshot().value();
        ASSERT_EQ(picture.size, glm::ivec2(320, 240));
        EXPECT_EQ(picture.At(160, 120), glm::u8vec4(0, 0, 255, 255));
        EXPECT_EQ(picture.At(247, 237), glm::u8vec4(0, 255, 0, 255));
        EXPECT_NE(picture.At(60, 120), picture.At(160, 120));
    }
}

TEST_F(DriverTest, AnyLoggedErrorSpoilsTheReport) {
    m_session.Wait(0.5F);
    LogAnError();
    Report report;
    report.Add("extra", 2);
    EXPECT_EQ(report.Close(m_session), R"({"extra":2,"frames":30,"game_seconds":0.5,"scene":"Controls",)"
                                       R"("state_hash":"cbf29ce484222325","errors":1,"ok":false})");
}

TEST_F(DriverTest, TheCheckNamesEachBrokenFile) {
    const Platform::TempDir content;
    content.Write("templates/broken.json", R"({"components": {"Nonsense": {}}})");
    Assets::Files().Mount(content.Path());
    EXPECT_THAT(CheckContent(), Contains(AllOf(HasSubstr("templates/broken.json"), HasSubstr("Nonsense"))));
}

TEST_F(DriverTest, TheCheckFindsAMissingTextGlyphOrEnemyBox) {
    const Platform::TempDir content;
    content.Write("locales/Locale_EN.json", R"({"langCode": "EN", "data": [
        {"sid": "SID_GO", "localeString": "Go"}, {"sid": "SID_STAY", "localeString": "Stay"}]})");
    content.Write("locales/Locale_DE.json", R"({"langCode": "DE", "data": [
        {"sid": "SID_GO", "localeString": "Los\uE123"}]})");
    content.Write("templates/sign.json", R"({"components": {"Label": {"m_text": "SID_LEAVE"}}})");
    content.Write("config/levels.json", R"({"data": [{"index": 0}]})");
    content.Write("config/subjects.json", R"({"allData": []})");
    content.Write("config/enemy_boxes.json", R"({"boxes": [
        {"id": "BOX_ACTION_1_EASY", "rewards": [{"item": "ENEMY:ENEMY_NOBODY:1:1", "weight": 1}]}]})");
    Assets::Files().Mount(content.Path());
    EXPECT_THAT(CheckContent(),
                IsSupersetOf({HasSubstr("Locale_DE.json: no text for SID_STAY"), HasSubstr("U+E123 of SID_GO"),
                              HasSubstr("templates/sign.json: no text for SID_LEAVE"),
                              HasSubstr("no box BOX_ACTION_0_EASY"), HasSubstr("ENEMY_NOBODY")}));
}

} // namespace
} // namespace Tests
