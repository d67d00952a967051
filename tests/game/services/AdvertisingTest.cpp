/*
 * Drives a LocalAdvertising through its rewarded card, its interstitial and its banner, and checks
 * what the caller hears of it. The request helpers hand over a callback that appends to m_replies,
 * so a test can tell no reply, one reply and its value apart. Find looks up a visible widget by
 * the tail of its path, and Tap presses it through the real pointer input. Replies and closings
 * are looked for only after frames have run.
 */
#include "platform/services/LocalAdvertising.h"

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisibleWidgets.h"
#include "platform/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

class AdvertisingTest : public EngineTest {
protected:
    AdvertisingTest() { m_ads.SetTexts({"Tip", "Claim", {{"First"}, {"Second"}}}); }

    bool RequestReward() { return m_ads.ShowRewarded(m_caller, Reply(), "reward"); }
    bool RequestInterstitial() { return m_ads.ShowInterstitial(m_caller, Reply(), "break"); }

    // Gives the first visible widget whose path ends in the name, or nullopt, so the tests also
    // use it to show that something is absent.
    static std::optional<VisibleWidget> Find(std::string_view a_name) {
        for (const VisibleWidget& seen : VisibleWidgets())
            if (seen.widget->GetObject().HasPathTail(a_name)) return seen;
        return std::nullopt;
    }

    void Tap(std::string_view a_name) {
        // value() throws when no such widget is visible, so a missing button stops the test
        // instead of going unnoticed.
        const Vec2 position = Find(a_name).value().rect.Center();
        Input::Get().PointerDown(0, position);
        Input::Get().PointerUp(0, position);
        Frames(3);
    }

    LocalAdvertising& m_ads = Advertising::Provide<LocalAdvertising>();
    Ref<Object> m_caller = &Object::Create("Caller");
    std::vector<bool> m_replies;

private:
    Advertising::Reply Reply() {
        return [this](bool a_watched) { m_replies.push_back(a_watched); };
    }
};

TEST_F(AdvertisingTest, TheCardRewardsOnlyAfterItsCountdown) {
    struct Case {
        float seconds;
        const char* button;
        bool rewarded;
    };
    // Three seconds fall short of the countdown and five are past it. The second case shows that
    // closing late still earns the reward, without pressing "Claim".
    for (const auto [seconds, button, rewarded] : {Case{3, "Close", false}, {5, "Close", true}, {5, "Claim", true}}) {
        ASSERT_TRUE(RequestReward());
        RunFor(seconds);
        EXPECT_EQ(Find("Claim").has_value(), rewarded);
        EXPECT_THAT(m_replies, IsEmpty());
        Tap(button);
        RunFor(1);
        // The exchange empties the list for the next round, and ElementsAre with one value also
        // rules out a second reply.
        EXPECT_THAT(std::exchange(m_replies, {}), ElementsAre(rewarded));
        EXPECT_FALSE(Find("AdCard"));
    }
}

TEST_F(AdvertisingTest, TheGameStandsStillAndTakesNoInputUnderTheCard) {
    Spawn(R"({"components": {"Canvas": {"m_order": 100}}, "children": {"Under": {"components": {"Button": {}}}}})");
    RequestReward();
    RunFor(1);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(HitTest({5, 5}).widget->GetObject().Name(), "Dimmer");
    // The refused request must not reply later either, which is why one reply is expected below
    // for two requests.
    EXPECT_FALSE(RequestReward());

    Tap("Close");
    RunFor(1);
    // The clock read 0 under the card, so it goes on from there and does not catch up on the
    // second that was held.
    EXPECT_NEAR(Time::Now(), 1, 0.05);
    EXPECT_EQ(m_replies.size(), 1);
}

TEST_F(AdvertisingTest, ACallerLostInASceneChangeGetsNoReplyAndTheGameGoesOn) {
    WriteContent("scenes/Other.json", "{}");
    RequestReward();
    // The load takes m_caller away while the card is still open. "Claim" can be tapped afterwards,
    // and that must release the engine even with nobody left to answer.
    Scenes::Load("Other");
    RunFor(5);
    Tap("Claim");
    EXPECT_THAT(m_replies, IsEmpty());
    EXPECT_FALSE(Engine::IsHeld());
}

TEST_F(AdvertisingTest, AScriptedAnswerComesInALaterFrame) {
    m_ads.SetAnswer(EAdAnswer::None);
    EXPECT_FALSE(RequestReward());
    for (const EAdAnswer answer : {EAdAnswer::Watched, EAdAnswer::Skipped}) {
        m_ads.SetAnswer(answer);
        EXPECT_TRUE(RequestReward());
        // No frame has run since the request, so a reply given inside the call would show up here.
        EXPECT_THAT(m_replies, IsEmpty());
        Frames(2);
        EXPECT_THAT(std::exchange(m_replies, {}), ElementsAre(answer == EAdAnswer::Watched));
    }
}

TEST_F(AdvertisingTest, InterstitialsCloseThemselvesAndObeyTheirCooldownAndSwitch) {
    EXPECT_TRUE(RequestInterstitial());
    RunFor(5);
    EXPECT_EQ(m_replies.size(), 1);
    EXPECT_FALSE(RequestInterstitial());

    RunFor(Advertising::InterstitialCooldownSeconds);
    // A request refused by the switch must not start a new cooldown, or the last one here would be
    // refused too.
    m_ads.SetInterstitialsEnabled(false);
    EXPECT_FALSE(RequestInterstitial());
    m_ads.SetInterstitialsEnabled(true);
    EXPECT_TRUE(RequestInterstitial());
}

TEST_F(AdvertisingTest, TheBannerTakesTurnsWithItsTipsBelowTheSafeArea) {
    Screen::Set({540, 960}, {{0, 20}, {540, 900}});
    m_ads.SetBannerShown(true);
    RunFor(1);
    // The device's safe area begins at 20 and the banner adds 60, so the game's area begins at 80.
    // The tip itself has to stay above 20.
    EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 80}, {540, 900}}));
    EXPECT_NEAR(Find("Strip").value().rect.max.y, 80, 0.01);
    EXPECT_GE(Find("Tip").value().rect.min.y, 20);
    EXPECT_EQ(Find("Tip").value().label->Text(), "First");
    RunFor(12);
    EXPECT_EQ(Find("Tip").value().label->Text(), "Second");

    m_ads.SetBannerShown(false);
    // Checked without running a frame: hiding the banner gives the space back at once.
    EXPECT_EQ(Screen::SafeArea(), Screen::DeviceSafeArea());
}

} // namespace
} // namespace Tests
