/*
 * Sends touches to widgets spawned from JSON and checks which of them hear about it. Down, MoveTo,
 * Up and Tap from the fixture act on screen pixels, with an optional finger number, while some
 * tests feed Input directly to put several events into one frame. Clicks are counted by a Listener
 * on the button's event, and a small diary component records the exact order of pointer calls. The
 * joystick tests share a canvas that SetUp builds, with a stick, a button and a panel that starts
 * out inactive.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Listener.h"

namespace Tests {
namespace {

using namespace Platform;
using PointerTest = InterfaceTest;

constexpr Vec2 Middle{540, 960};
constexpr std::string_view ButtonJson = R"("Ok": {"components": {"Widget": {"m_size": 200}, "Button": {}}})";
// The list spans 760 to 1160 in height and its content hangs from the upper edge, so 2400 - 400 =
// 2000 units can be scrolled. Entry reaches from 260 to 1160, well below the visible part.
constexpr std::string_view ListJson = R"("List": {
    "components": {"Widget": {"m_size": 400}, "ScrollView": {"m_content": "Items"}},
    "children": {"Items": {"components": {"Widget": {"m_anchor": "TOP", "m_size": [0, 2400]}},
        "children": {"Entry": {"components": {"Widget": {"m_anchor": "TOP", "m_size": [0, 900]}, "Button": {}}}}}}})";

/// Writes down what it hears, a letter each.
class PointerDiary final : public Component, public PointerHandler {
public:
    std::string entries;

private:
    void OnPointerDown(const Pointer&) override { entries += 'D'; }
    void OnPointerExit(const Pointer&) override { entries += 'X'; }
    void OnPointerUp(const Pointer&) override { entries += 'U'; }
    void OnPointerClick(const Pointer&) override { entries += 'C'; }
};

TEST_F(PointerTest, EveryDownGetsOneUpAndOnlyAReleaseOnTheWidgetClicks) {
    SpawnCanvas(ButtonJson);
    auto& diary = Named("Ok").AddComponent<PointerDiary>();
    // Between Down and Up each case does one thing, and the letters show how the press ends.
    // Leaving and coming back still clicks, since the release lies on the widget. A second finger
    // is not heard while the first holds the button. A repeated Down ends the first press without
    // a click and opens another. The last case has to stay last, as it leaves the button inactive.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"DUC", [] {}},
        {"DXUC", [&] { MoveTo({0, 0}); }},
        {"DU", [] { Input::Get().ReleaseAll(); }},
        {"DUC", [&] { Tap("Ok", 1); }},
        {"DUDUC", [&] { Down(Middle); }},
        {"DU", [] { Named("Ok").SetActive(false); }},
    };
    for (const auto& [heard, meanwhile] : cases) {
        Down(Middle);
        meanwhile();
        Up(Middle);
        // Empties the diary for the next case while reading it.
        EXPECT_EQ(std::exchange(diary.entries, {}), heard);
    }
}

TEST_F(PointerTest, WhatLiesInFrontDecidesWhetherAButtonIsReached) {
    SpawnCanvas(ButtonJson, 5);
    const Listener clicks(Get<Button>("Ok").e_onClick);
    // The button's canvas has order 5, so a cover at 9 lies in front and one at 1 behind. A plain
    // image lets the tap through, whereas a button takes it even when disabled or not
    // interactable. The small cover starts at 540 + 60 - 50 = 550 and misses the tap at 540 by 10;
    // a touch margin of 12 extends it to 538, and it takes the tap.
    const std::tuple<const char*, int, bool> cases[] = {
        {R"("Image": {})", 9, true},
        {R"("Widget": {"m_blocksPointer": true})", 9, false},
        {R"("Widget": {"m_blocksPointer": true})", 1, true},
        {R"("Button": {"enabled": false})", 9, false},
        {R"("Button": {}, "CanvasGroup": {"m_interactable": false})", 9, false},
        {R"("Button": {}, "CanvasGroup": {"m_takesPointer": false})", 9, true},
        {R"("Button": {}, "Widget": {"m_size": 100, "m_position": [60, 0]})", 9, true},
        {R"("Button": {}, "Widget": {"m_size": 100, "m_position": [60, 0], "m_touchMargin": 12})", 9, false},
    };
    for (const auto& [components, order, reached] : cases) {
        Object& cover = SpawnCanvas(fmt::format(R"("Cover": {{"components": {{{}}}}})", components), order);
        const int before = clicks.Count();
        Tap("Ok");
        EXPECT_EQ(clicks.Count() - before, reached) << components;
        cover.Destroy();
    }

    Get<Button>("Ok").SetEnabled(false);
    const int before = clicks.Count();
    Tap("Ok");
    EXPECT_EQ(clicks.Count(), before);
}

TEST_F(PointerTest, TwoTapsInOneFrameCannotClickAButtonThatTheFirstRemoved) {
    SpawnCanvas(ButtonJson);
    const Listener clicks(Get<Button>("Ok").e_onClick, [] { Named("Ok").DestroyImmediate(); });
    // No frame runs between the taps, so both are waiting when the first click destroys the
    // button. The second must look for its target afresh.
    for (int i = 0; i < 2; ++i) {
        Input::Get().PointerDown(MousePointer, Middle);
        Input::Get().PointerUp(MousePointer, Middle);
    }
    Frames();
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(PointerTest, AListTakesADragFromItsButtonsGlidesAndStopsAtItsEnds) {
    SpawnCanvas(ListJson);
    Time::SetScale(0);
    const auto& list = Get<ScrollView>("List");
    const Listener clicks(Get<Button>("Entry").e_onClick);
    // The second point, at y = 660, is on Entry but below the list's lower edge at 760, so the tap
    // must not reach it.
    for (const Vec2& pixel : {Middle, Middle - Vec2(0, 300)}) {
        Down(pixel);
        Up(pixel);
    }
    EXPECT_EQ(clicks.Count(), 1) << "the second tap is outside the mask";

    Down(Middle);
    for (int step = 1; step <= 5; ++step) MoveTo(Middle + Vec2(0, 20 * step));
    // The content follows the finger one to one: 1160 + 5 * 20 = 1260.
    EXPECT_FLOAT_EQ(RectOf("Items").max.y, 1260);
    Up(Middle + Vec2(0, 100));
    // Still the one click from before: once the list has taken the drag, the release no longer
    // counts for Entry.
    EXPECT_EQ(clicks.Count(), 1);
    RunFor(3);
    const float rest = list.Position();
    // The drag alone accounts for 100 / 2000 = 0.05, so the rest has to come from gliding on. It
    // runs although the time scale is 0.
    EXPECT_GT(rest, 0.15F);
    Frames();
    EXPECT_EQ(list.Position(), rest);

    Down(Middle);
    MoveTo(Middle - Vec2(0, 900));
    // While the finger holds on, the list may be pulled past its end; after the release it returns
    // to exactly 0.
    EXPECT_LT(list.Position(), 0);
    Up(Middle - Vec2(0, 900));
    RunFor(1.5F);
    EXPECT_EQ(list.Position(), 0);

    // Far more than the list can scroll, so the wheel has to stop at the far end.
    Input::Get().Wheel(Middle, -99);
    Frames();
    EXPECT_EQ(list.Position(), 1);
}

TEST_F(PointerTest, AListKeepsAPositionThatItWasGivenWhileHidden) {
    Object& canvas =
        Spawn(fmt::format(R"({{"active": false, "components": {{"Canvas": {{}}}}, "children": {{{}}}}})", ListJson));
    auto& list = Get<ScrollView>("List");
    float reported = 0;
    const Listener changes(list.e_onValueChanged, [&](float a_position) { reported = a_position; });
    list.SetPosition(0.5F);
    canvas.SetActive(true);
    Frames(5);
    // Half of the 2000 units above the resting place: 1160 + 1000 = 2160.
    EXPECT_FLOAT_EQ(RectOf("Items").max.y, 2160);
    // Neither showing the canvas nor the five frames of layout may report the position a second
    // time.
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(reported, 0.5F);
}

class JoystickTest : public InterfaceTest {
protected:
    void SetUp() override {
        // Modal has no size, so it fills the canvas and covers the stick once it is switched on.
        SpawnCanvas(fmt::format(R"("Stick": {{"components": {{"Joystick": {{"m_radius": 100}}}}}}, {},
            "Modal": {{"active": false, "components": {{"Widget": {{"m_blocksPointer": true}}}}}})",
                                ButtonJson));
    }

    static Vec2 Direction() { return Get<Joystick>("Stick").Direction(); }
};

TEST_F(JoystickTest, ItTiltsFromWhereTheFingerLandedAndTrailsIt) {
    Down({200, 200});
    // The steps build on each other. 5 of 100 units is too little to tilt the stick, and 50 gives
    // 0.5. At 700 the tilt stops at 1 and the centre trails 100 behind the finger, at 600, so
    // going back to 550 gives (550 - 600) / 100 = -0.5.
    for (const auto& [finger, direction] : {std::pair<Vec2, Vec2>{{205, 200}, {0, 0}},
                                            {{200, 250}, {0, 0.5F}},
                                            {{700, 200}, {1, 0}},
                                            {{550, 200}, {-0.5F, 0}}}) {
        MoveTo(finger);
        EXPECT_LT(glm::distance(Direction(), direction), 1e-4F) << finger.x;
    }
}

TEST_F(JoystickTest, ASecondFingerNeitherTakesOverNorDropsIt) {
    const Listener clicks(Get<Button>("Ok").e_onClick);
    Down({200, 200});
    MoveTo({300, 200});
    Tap("Ok", 1);
    // After a tap on the button the second finger lands beside it and drags upwards, which must
    // not turn the stick away from the first finger.
    Down({800, 400}, 1);
    MoveTo({800, 600}, 1);
    Up({800, 600}, 1);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(Direction(), Vec2(1, 0));
}

TEST_F(JoystickTest, ItLetsGoOnReleaseOnFocusLossAndUnderAPanel) {
    // The panel stays active afterwards and would cover the stick in a further round, so its case
    // has to be the last.
    const std::function<void()> causes[] = {
        [&] { Up({300, 200}); },
        [] { Input::Get().ReleaseAll(); },
        [] { Engine::SetFocus(false); },
        [] { Named("Modal").SetActive(true); },
    };
    for (const auto& cause : causes) {
        Down({200, 200});
        MoveTo({300, 200});
        EXPECT_EQ(Direction(), Vec2(1, 0));
        cause();
        // Moves on without a new Down: a stick that has let go must not be picked up again by the
        // old touch.
        MoveTo({320, 200});
        EXPECT_EQ(Direction(), Vec2(0));
    }
}

} // namespace
} // namespace Tests
