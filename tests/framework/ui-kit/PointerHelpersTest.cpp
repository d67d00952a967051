/*
 * Sends pointer input through the engine to check double clicks and the turning of a model by
 * dragging. Area builds a full-screen widget from a piece of JSON, Turntable adds a camera and a
 * model and ties them to a DragRotateTag, and Drag plays one press, move and release. Results are
 * read from event listeners, the tap counter and the model's direction.
 */
#include "framework/ui-kit/ClickListeners.h"
#include "framework/ui-kit/DragRotateTag.h"
#include "platform/input/Input.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listener.h"

namespace Tests {
namespace {

using namespace Corvel;

class PointerHelpersTest : public EngineTest {
protected:
    /// A touch area over the whole screen.
    Object& Area(const std::string& a_components) {
        // The argument is spliced into the components object after Widget, so it must be one or
        // more "Name": {...} members without outer braces.
        Object& screen = Spawn(R"({"components": {"Canvas": {}},
            "children": {"Area": {"components": {"Widget": {}, )" +
                               a_components + "}}}}");
        Frames();
        return *screen.FindChild("Area");
    }

    /// An area in front of a model that stands in the middle of the screen. A world unit is 100 pixels.
    DragRotateTag& Turntable(const std::string& a_fields = "") {
        // The size of 5.4 is half the width: 10.8 units across 1080 pixels give the 100 pixels per
        // unit.
        Spawn(
            R"({"position": [0, 0, -10], "components": {"Camera": {"m_lens": {"orthographic": true, "orthographicSize": 5.4}}}})");
        m_hero = &Spawn(R"({"components": {"Collider3D": {}}})");
        auto& tag = *Area(R"("DragRotateTag": {)" + a_fields + "}").GetComponent<DragRotateTag>();
        tag.SetHeroVisual(m_hero);
        tag.OnPointerUpEvent = [this] { ++m_taps; };
        return tag;
    }

    // Each stage gets its own frame, so the components see press, move and release one after
    // another. A distance of 0 makes a click.
    void Drag(Vec2 a_from, float a_pixels) {
        Input::Get().PointerDown(0, a_from);
        Frames();
        Input::Get().PointerMove(0, a_from + Vec2(a_pixels, 0));
        Frames();
        Input::Get().PointerUp(0, a_from + Vec2(a_pixels, 0));
        Frames();
    }

    // The x part of the forward vector is the sine of the turn, so the result is right just
    // between -90 and 90 degrees.
    float HeroTurn() const { return glm::degrees(std::asin(m_hero->GetTransform().Forward().x)); }

    static constexpr Vec2 Middle{540, 960};

    Ref<Object> m_hero;
    int m_taps = 0;
};

TEST_F(PointerHelpersTest, TwoClicksInQuickSuccessionAreOneDoubleClick) {
    const Object& area = Area(R"("ClickListener": {}, "DoubleClickListener": {})");
    struct Case {
        int clicks;
        float gap;
        int doubles;
    };
    // In the last case the third click must not pair with the second, which the first double click
    // has already used.
    for (const auto [clicks, gap, doubles] : {Case{2, 0.3F, 1}, Case{2, 0.7F, 0}, Case{3, 0.1F, 1}}) {
        Listener single(area.GetComponent<ClickListener>()->EventOnClick);
        Listener twice(area.GetComponent<DoubleClickListener>()->EventDoubleClick);
        for (int click = 0; click < clicks; ++click) {
            Drag(Middle, 0);
            RunFor(gap);
        }
        EXPECT_EQ(single.Count(), clicks);
        EXPECT_EQ(twice.Count(), doubles) << clicks << " clicks, " << gap << " s apart";
        // Lets the last click grow too old to pair with the first one of the next case.
        RunFor(1);
    }
}

TEST_F(PointerHelpersTest, ADragOnTheModelTurnsItAndItSpinsOut) {
    Turntable();
    Drag(Middle, 150);
    // Dragging right turns the model the negative way. By the end of Drag it stands at -9.5, and
    // the remaining 40.5 degrees to -50 come after the release.
    EXPECT_NEAR(HeroTurn(), -5 - 4.5F, 0.01F);
    RunFor(3);
    EXPECT_NEAR(HeroTurn(), -50, 0.1F);
    EXPECT_EQ(m_taps, 0);
}

TEST_F(PointerHelpersTest, AShortPressOnTheModelIsATapAndOneBesideItIsNothing) {
    Turntable();
    // 50 pixels still count as a tap, and the model stays put. The two presses that follow begin 2
    // units beside the model and must neither turn it nor count.
    Drag(Middle, 50);
    Drag(Middle + Vec2(200, 0), 150);
    Drag(Middle + Vec2(200, 0), 0);
    EXPECT_EQ(m_taps, 1);
    EXPECT_EQ(HeroTurn(), 0);
}

TEST_F(PointerHelpersTest, OnlyDragsThatFollowEachOtherQuicklyAreAFastRotation) {
    // With bUseCanvasRaycater set, a drag far from the model counts too, so the corner at 100, 100
    // will do.
    Listener fast(Turntable(R"("bUseCanvasRaycater": true, "FastRotationThreshold": 10)").EventOnFastRotation);
    for (int drag = 0; drag < 4; ++drag) {
        RunFor(2.5F);
        Drag({100, 100}, 200);
    }
    EXPECT_EQ(fast.Count(), 0);
    // The same four drags without the pauses raise the event, and a single time rather than once
    // per drag.
    for (int drag = 0; drag < 4; ++drag) Drag({100, 100}, 200);
    EXPECT_EQ(fast.Count(), 1);
}

} // namespace
} // namespace Tests
