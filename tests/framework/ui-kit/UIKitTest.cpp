/*
 * Checks the interface components on small canvases spawned from JSON text. A test finds its
 * components by object name, drives them by calls or pointer input, lets time pass with Frames or
 * RunFor, and reads back layout, alpha, text or logged messages. Several tests set the time scale
 * to 0 first, so that whatever still moves must be running on real time.
 */
#include "framework/ui-kit/BigPanel.h"
#include "framework/ui-kit/PopupPanel.h"
#include "framework/ui-kit/UIButtonClick.h"
#include "framework/ui-kit/UILoaderBetween.h"
#include "framework/ui-kit/UIPopUps.h"
#include "framework/ui-kit/UIPopupMessage.h"
#include "framework/ui-kit/UISafeArea.h"
#include "platform/core/Screen.h"
#include "tests/support/InterfaceTest.h"

namespace Tests {
namespace {

using namespace Corvel;
using UIKitTest = InterfaceTest;

TEST_F(UIKitTest, TheSafeAreaFollowsTheScreenAlongTheAxesThatConform) {
    SpawnCanvas(R"("Safe": {"components": {"Widget": {}, "UISafeArea": {}}},
                   "Wide": {"components": {"Widget": {}, "UISafeArea": {"ConformX": false}}})");
    EXPECT_EQ(RectOf("Safe"), Screen::SafeArea());

    Screen::Set({1080, 1920}, {{135, 120}, {945, 1680}});
    Frames();
    EXPECT_EQ(RectOf("Safe"), Screen::SafeArea());
    // Only the vertical limits apply to Wide: x keeps the full 0 to 1080, while y shrinks to 120
    // to 1680.
    EXPECT_EQ(RectOf("Wide"), (Rect{{0, 120}, {1080, 1680}}));
    // The cutout is measured from the top edge: 1920 - 1680 = 240. The bottom margin is 120, so
    // mixing up the two ends would fail here.
    EXPECT_EQ(Get<UISafeArea>("Safe").TopCutoutArea(), 240);

    UISafeArea::Sim() = UISafeArea::SimDevice::iPhoneX;
    Screen::Set({1125, 2436});
    Frames();
    EXPECT_NEAR(Get<UISafeArea>("Safe").TopCutoutArea(), 132, 0.01);

    // With no Widget beside it, the component has nothing to fit: its object is destroyed and an
    // error logged.
    EXPECT_TRUE(Spawn(R"({"components": {"UISafeArea": {}}})").IsDestroyed());
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Cannot apply safe area")));
}

TEST_F(UIKitTest, AButtonPressAnimatesWhilePausedButSlidingOffDoesNot) {
    SpawnCanvas(
        R"("Ok": {"scale": 2, "components": {"Widget": {"m_size": 100}, "Button": {}, "UIButtonAnimation": {}}})");
    const auto scaleAfter = [&](float a_seconds) {
        RunFor(a_seconds);
        return Named("Ok").GetTransform().LocalScale().x;
    };
    Time::SetScale(0);
    Down({540, 960});
    // The animation multiplies the object's own scale of 2: pressed is 2 * 0.95 = 1.9, and the
    // release overshoots to about 2.06 before settling at 2.
    EXPECT_FLOAT_EQ(scaleAfter(0.25F), 1.9F);
    Up({540, 960});
    EXPECT_NEAR(scaleAfter(0.17F), 2.06F, 0.01);
    EXPECT_FLOAT_EQ(scaleAfter(0.2F), 2);

    Down({540, 960});
    RunFor(0.25F);
    MoveTo({0, 0});
    // Sliding off leaves the button at its pressed scale for as long as the game is paused; it
    // returns to 2 only once the time scale is back at 1.
    EXPECT_FLOAT_EQ(scaleAfter(0.5F), 1.9F);
    Time::SetScale(1);
    EXPECT_FLOAT_EQ(scaleAfter(0.15F), 2);
}

TEST_F(UIKitTest, AButtonBehaviourHearsEachClickOnceWhileEnabled) {
    SpawnCanvas(R"("Ok": {"components": {"UIButtonClick": {}, "Button": {}}})");
    // The third round would log two warnings if enabling again added a second listener. The 0
    // expected in the second round relies on Warnings() not repeating what it has already
    // returned.
    for (const bool enabled : {true, false, true}) {
        Get<UIButtonClick>("Ok").SetEnabled(enabled);
        Tap("Ok");
        EXPECT_EQ(Warnings().size(), enabled ? 1U : 0U);
    }
}

TEST_F(UIKitTest, TheOverlayFadesWhilePaused) {
    SpawnCanvas(R"("Fade": {"extends": "ui/fade", "active": false, "components": {"CanvasGroup": {"m_alpha": 0}}})");
    const auto& group = Get<CanvasGroup>("Fade");
    Time::SetScale(0);
    std::vector<float> alphaAtCallback;
    UILoaderBetween::ShowHide([&] { alphaAtCallback.push_back(group.Alpha()); });
    RunFor(0.4F);
    EXPECT_THAT(alphaAtCallback, IsEmpty());
    RunFor(0.7F);
    // Exactly one call, made between 0.4 and 1.1 seconds, when the overlay is opaque and can cover
    // a scene change.
    EXPECT_THAT(alphaAtCallback, ElementsAre(testing::Gt(0.99F)));
    EXPECT_FALSE(Named("Fade").IsActive());
}

TEST_F(UIKitTest, ASceneChangeNeverStallsOnTheOverlay) {
    int calls = 0;
    UILoaderBetween::Show([&] { ++calls; });
    // Without an overlay the callback still runs, and at once, so a caller that waits for it goes
    // on.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Errors(), ElementsAre("Unable to find UILoaderBetween object on the scene!"));

    SpawnCanvas(R"("Fade": {"extends": "ui/fade"})");
    UILoaderBetween::Hide();
    RunFor(0.3F);
    // Show interrupts a hide begun 0.3 seconds earlier. A hide that ran on could leave the overlay
    // inactive or its alpha below 1.
    UILoaderBetween::Show([&] { ++calls; });
    RunFor(0.6F);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Named("Fade").IsActive());
    EXPECT_EQ(Get<CanvasGroup>("Fade").Alpha(), 1);
}

TEST_F(UIKitTest, AnElementSlidesInRealTimeAndShowingCancelsHiding) {
    SpawnCanvas(
        R"("Sheet": {"components": {"Widget": {}, "UIShowHideElement": {"bMove": true, "HiddenPosition": [0, -500]}}})");
    auto& element = Get<UIShowHideElement>("Sheet");
    const auto& widget = Get<Widget>("Sheet");
    Time::SetScale(0);
    element.Hide(false);
    RunFor(0.2F);
    element.Show(true);
    // Show(true) puts the widget at HiddenPosition at once, wherever the hide had brought it, and
    // slides it in from there.
    EXPECT_EQ(widget.AnchoredPosition().y, -500);
    RunFor(0.4F);
    EXPECT_EQ(widget.AnchoredPosition().y, 0);
    EXPECT_TRUE(element.IsActiveAndEnabled());

    // No Show comes between the rounds, so the second hides an element already at y -500 and must
    // still end by disabling it.
    for (const bool disables : {false, true}) {
        element.DisableAfterHide = disables;
        element.Hide(true);
        RunFor(0.4F);
        EXPECT_EQ(widget.AnchoredPosition().y, -500);
        EXPECT_EQ(element.IsActiveAndEnabled(), !disables);
    }
    element.bMove = false;
    EXPECT_FALSE(element.Show(true));
}

TEST_F(UIKitTest, AFourthToastReusesTheOldestInFrontWithANewTime) {
    SpawnCanvas(R"("Toasts": {"extends": "ui/toasts"})");
    Time::SetScale(0);
    for (const char* text : {"a", "b", "c", "d"}) {
        Get<UIPopUps>("PopUps").ShowInfoPanel(text, *text == 'd' ? 2 : 1);
        Frames(2);
    }
    const auto shown = [] {
        std::string texts;
        for (const Label* label : Named("PopUps").GetComponentsInChildren<Label>()) texts += label->Text();
        return texts;
    };
    // Labels are joined in child order, so this checks the order too: a panel reused for "d"
    // without moving to the end would give "dbc".
    EXPECT_EQ(shown(), "bcd");
    RunFor(1.5F);
    // The reused panel must run on the new time of 2, not on the 1 it had for "a".
    EXPECT_EQ(shown(), "d");
    RunFor(1);
    EXPECT_EQ(shown(), "");
}

TEST_F(UIKitTest, APanelDropsRequestsDuringItsAnimationsAndReportsItsClosing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("PopupPanel": {"CloseButton": "Close", "InnerCGroup": ".", "ScalableRect": ".", "Background": "."})",
         "start delete gone"},
        {R"("PopupPanel": {"CloseButton": "Close", "DeleteOnClose": false})", "start keep inactive"},
        {R"("BigPanel": {"CloseButton": "Close", "CGroup": "."})", "start keep active"},
    };
    for (const auto& [component, expected] : cases) {
        Object& canvas = SpawnCanvas(fmt::format(R"("Window": {{"active": false,
            "components": {{"Widget": {{}}, "Image": {{}}, "CanvasGroup": {{}}, {}}},
            "children": {{"Close": {{"components": {{"Button": {{}}}}}}}}}})",
                                                 component));
        const Ref panel = &Get<Panel>("Window");
        std::string story;
        panel->InitCloseCallbacksInUIManager(
            [&](IPanel&) { story += "start "; },
            [&](IPanel&, bool a_deletes) { story += a_deletes ? "delete " : "keep "; });
        panel->Show();
        // This Close comes while the panel is still opening and must be dropped, so no callback
        // has run by the check below.
        panel->Close();
        RunFor(0.6F);
        EXPECT_TRUE(panel->IsPanelShown() && !panel->IsShowing() && story.empty()) << component;

        Tap("Close");
        // A second request during the closing animation; if it were taken, "start " could appear
        // twice in the story.
        panel->Close();
        RunFor(0.7F);
        // The reference turns false once the panel is destroyed, so it is tested before the object
        // is asked for.
        story += !panel ? "gone" : panel->GetObject().IsActive() ? "active" : "inactive";
        EXPECT_EQ(story, expected);
        // Clears the names "Window" and "Close" for the next case's canvas.
        canvas.DestroyImmediate();
    }
}

} // namespace
} // namespace Tests
