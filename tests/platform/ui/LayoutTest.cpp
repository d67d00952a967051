/*
 * Builds canvases from JSON and compares the resulting rectangles, in screen pixels, with edges
 * worked out by hand. The figures rest on a design size of 1080 by 1920 units, which the screen
 * matches one to one unless a test sets another. Most tests change a widget, its parent or its
 * text and read RectOf straight away, so layout has to be brought up to date on demand; Frames is
 * called where a deferred destroy, a warning or a new screen size needs a frame. The later tests
 * cover label fitting, sliders, billboards and the list of visible widgets, which build on the
 * same rectangles.
 */
#include "platform/camera/Camera.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasDrawing.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VisibleWidgets.h"
#include "tests/support/InterfaceTest.h"

namespace Tests {
namespace {

using namespace Platform;
using LayoutTest = InterfaceTest;

/// Left, bottom, right and top, in pixels.
MATCHER_P4(Spans, a_left, a_bottom, a_right, a_top, "") {
    *result_listener << fmt::format("is {} {} {} {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    // One distance over the four edges together, so small errors on several edges add up towards
    // the 0.1 pixel limit.
    return glm::distance(Vec4(arg.min, arg.max), Vec4(a_left, a_bottom, a_right, a_top)) < 0.1F;
}

TEST_F(LayoutTest, AnchorsSizesAndMarginsPlaceAWidget) {
    // Margins are given as left, top, right, bottom, while the expected edges are left, bottom,
    // right, top: [10, 20, 30, 40] leaves 10 to 1080 - 30 = 1050 across and 40 to 1920 - 20 = 1900
    // upwards. A size of 0 on an axis fills the parent along it, as the bottom bar shows. For the
    // corner box the offset of -24 moves its top right corner to (1056, 1896), and 120 less gives
    // the other two edges.
    const std::pair<const char*, Vec4> cases[] = {
        {R"({})", {0, 0, 1080, 1920}},
        {R"({"m_margin": [10, 20, 30, 40]})", {10, 40, 1050, 1900}},
        {R"({"m_size": [200, 100]})", {440, 910, 640, 1010}},
        {R"({"m_anchor": "TOP_RIGHT", "m_size": 120, "m_position": -24})", {936, 1776, 1056, 1896}},
        {R"({"m_anchor": "BOTTOM", "m_size": [0, 100], "m_pivot": 0})", {0, 0, 1080, 100}},
        {R"({"m_region": [0.5, 0, 1, 0.25]})", {540, 0, 1080, 480}},
    };
    for (const auto& [fields, edges] : cases) {
        Object& canvas = SpawnCanvas(
            fmt::format(R"("Group": {{"children": {{"Box": {{"components": {{"Widget": {}}}}}}}}})", fields));
        EXPECT_THAT(RectOf("Box"), Spans(edges[0], edges[1], edges[2], edges[3])) << fields;
        // Destroyed at once, because the next case spawns another Box and RectOf looks it up by
        // name.
        canvas.DestroyImmediate();
    }
}

TEST_F(LayoutTest, TheDesignFitsEveryScreenAndCornersStayInTheirCorners) {
    const Object& canvas =
        SpawnCanvas(R"("Box": {"components": {"Widget": {"m_anchor": "TOP_RIGHT", "m_size": 100}}})");
    // The scale is the smaller of width / 1080 and height / 1920, so the whole design fits and the
    // other axis gains units. For 720 by 960 that is min(0.667, 0.5) = 0.5, which gives 1440 by
    // 1920 units. The scale is 0.5 in all three cases, so the box of 100 units takes 50 pixels.
    for (const auto& [screen, units] :
         {std::pair<Vec2, Vec2>{{540, 960}, {1080, 1920}}, {{720, 960}, {1440, 1920}}, {{540, 1260}, {1080, 2520}}}) {
        Screen::Set(screen);
        Frames();
        EXPECT_EQ(canvas.GetComponent<Canvas>()->Size(), units);
        EXPECT_THAT(RectOf("Box"), Spans(screen.x - 50, screen.y - 50, screen.x, screen.y));
    }
}

TEST_F(LayoutTest, AMovedTransformStaysWhereItWasPut) {
    SpawnCanvas(R"("Box": {"components": {"Widget": {"m_anchor": "TOP", "m_size": 100}}},
                   "Late": {"active": false, "components": {"Widget": {"m_anchor": "LEFT", "m_size": 100}}})");
    // Late is moved while inactive, before it has been shown, and its own anchor must not pull it
    // back when it is switched on.
    for (const char* name : {"Box", "Late"}) Named(name).GetTransform().SetPosition({40, 60, 0});
    Named("Late").SetActive(true);
    Frames();
    // The position counts from the centre of the canvas: (540 + 40, 960 + 60) is the centre of the
    // box, and 50 to each side gives the edges.
    EXPECT_THAT(RectOf("Box"), Spans(530, 970, 630, 1070));
    EXPECT_EQ(RectOf("Late"), RectOf("Box"));
    // The same place seen from the TOP anchor: the upper edge at 1070 lies 850 below 1920.
    EXPECT_EQ(Get<Widget>("Box").AnchoredPosition(), Vec2(40, -850));
}

TEST_F(LayoutTest, ARowSharesItsLengthAndFollowsItsChildren) {
    SpawnCanvas(R"("Row": {
        "components": {"Widget": {"m_anchor": "BOTTOM_LEFT", "m_size": [640, 0], "m_fit": "HEIGHT"},
                       "LayoutGroup": {"m_spacing": 10, "m_padding": 10, "m_align": "LEFT"}},
        "children": {"A": {"components": {"Widget": {"m_size": [100, 80]}}},
                     "B": {"components": {"Widget": {}}},
                     "C": {"components": {"Widget": {"m_size": [100, 40], "m_anchor": "TOP"}}},
                     "Free": {"components": {"Widget": {"m_ignoresLayout": true}}}}})");
    // The row is as high as its tallest child plus padding, 80 + 2 * 10 = 100. Free fills all of
    // it, padding included, since it takes no part in the layout.
    EXPECT_THAT(RectOf("Free"), Spans(0, 0, 640, 100));
    // B has no width of its own and takes what is left: 640 - 20 padding - 20 spacing - 200 for A
    // and C = 400, from 120 to 520.
    EXPECT_THAT(RectOf("B"), Spans(120, 10, 520, 90));
    // With a height of its own, C keeps its 40 units, and its TOP anchor puts it against the upper
    // padding at 90.
    EXPECT_THAT(RectOf("C"), Spans(530, 50, 630, 90));

    Named("B").SetActive(false);
    // An inactive child gives up its place and its spacing: 10 + 100 + 10 = 120.
    EXPECT_THAT(RectOf("C"), Spans(120, 50, 220, 90));
    Named("A").SetAsLastSibling();
    EXPECT_THAT(RectOf("C"), Spans(10, 50, 110, 90));
    // As a child of Free, C no longer counts for the row, and A is the one child left to place.
    Named("C").SetParent(&Named("Free"));
    EXPECT_THAT(RectOf("A"), Spans(10, 10, 110, 90));
    Named("A").Destroy();
    // Destroy takes effect with the frame. After it the row has nothing to hold and shrinks to its
    // padding, 2 * 10.
    Frames();
    EXPECT_THAT(RectOf("Row"), Spans(0, 0, 640, 20));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    SpawnCanvas(R"("Grid": {
        "components": {"Widget": {"m_anchor": "BOTTOM_LEFT", "m_size": [250, 0], "m_fit": "HEIGHT"},
                       "LayoutGroup": {"m_kind": "GRID", "m_cell": 100, "m_spacing": 20, "m_align": "TOP_LEFT"}},
        "children": {"A": {"components": {"Widget": {}}}, "B": {"components": {"Widget": {}}},
                     "C": {"components": {"Widget": {}}}}})");
    // Two cells take 100 + 20 + 100 = 220 of the 250 units and a third would need 340, so C wraps.
    // The two rows make the grid 220 high, and the first row lies from 120 to 220.
    EXPECT_THAT(RectOf("B"), Spans(120, 120, 220, 220));
    EXPECT_THAT(RectOf("C"), Spans(0, 0, 100, 100));
}

TEST_F(LayoutTest, AGridCanCentreItsShortRow) {
    SpawnCanvas(R"("Grid": {
        "components": {"Widget": {"m_anchor": "BOTTOM_LEFT", "m_fit": "BOTH"},
                       "LayoutGroup": {"m_kind": "GRID", "m_cell": 100, "m_columns": 2, "m_centersRows": true}},
        "children": {"A": {"components": {"Widget": {}}}, "B": {"components": {"Widget": {}}},
                     "C": {"components": {"Widget": {}}}}})");
    // Two columns make the grid 200 wide, and the lone C is centred in it: (200 - 100) / 2 = 50.
    EXPECT_THAT(RectOf("C"), Spans(50, 0, 150, 100));
    Named("A").SetActive(false);
    Named("B").SetActive(false);
    // With one child left the grid shrinks to one cell instead of keeping two columns.
    EXPECT_THAT(RectOf("Grid"), Spans(0, 0, 100, 100));
}

TEST_F(LayoutTest, FittedTextGrowsAColumnAndIsSqueezedByARow) {
    SpawnCanvas(R"(
        "Column": {"components": {"Widget": {"m_size": [300, 0], "m_fit": "HEIGHT"}, "LayoutGroup": {"m_kind": "COLUMN"}},
                   "children": {"Body": {"components": {"Widget": {"m_fit": "HEIGHT"}, "Label": {"m_text": "One"}}}}},
        "Row": {"components": {"Widget": {"m_size": [300, 100]}, "LayoutGroup": {}},
                "children": {"Icon": {"components": {"Widget": {"m_size": 100}}},
                             "Name": {"components": {"Widget": {"m_fit": "WIDTH"}, "Label": {"m_text": "Go"}}}}})");
    const float oneLine = RectOf("Column").Size().y;
    EXPECT_LT(RectOf("Name").Size().x, 100);

    for (const char* name : {"Body", "Name"}) Get<Label>(name).SetText("Far too many words for it");
    // The column has no fixed height, so the text wraps and keeps its size of 48. The limit is 1.8
    // and not 2 so as not to depend on the exact line height.
    EXPECT_GT(RectOf("Column").Size().y, 1.8F * oneLine);
    EXPECT_EQ(Get<Label>("Body").Typeset()->fontSize, 48);
    // The icon takes 100 of the 300 units, so the name is held to 200 and its text has to shrink
    // instead.
    EXPECT_NEAR(RectOf("Name").Size().x, 200, 0.1);
    EXPECT_LT(Get<Label>("Name").Typeset()->fontSize, 48);
}

TEST_F(LayoutTest, ALabelIsForOneLineWhenItDoesNotWrapOrItsRectangleIsTooLowForTwoLinesOfItsText) {
    struct Case {
        const char* label;
        bool oneLine;
    };
    // Two lines at size 48 take 115.2 units.
    const Case cases[] = {
        {R"("m_text": "Go", "m_wrap": false)", true},
        {R"("m_text": "Go")", false},
        {R"("m_text": "Go", "m_fontSize": 90)", true},
        {R"("m_text": "<size=200%>Go now</size>")", true},
        {R"("m_text": "<size=60%>Go now</size>")", false},
        // The line that holds the large word is large, and the other need not be.
        {R"("m_text": "Go <size=300%>now</size>")", true},
        {R"("m_text": "<size=50%>Go</size> <size=200%>now</size>")", false},
    };
    for (const auto& [label, oneLine] : cases) {
        Object& canvas = SpawnCanvas(
            fmt::format(R"("Box": {{"components": {{"Widget": {{"m_size": [300, 200]}}, "Label": {{{}}}}}}})", label));
        EXPECT_EQ(Get<Label>("Box").IsOneLine(), oneLine) << label;
        canvas.DestroyImmediate();
    }

    // A rectangle that grows with its text is never too low for it.
    SpawnCanvas(R"("Fitted": {"components": {"Widget": {"m_size": [300, 0], "m_fit": "HEIGHT"},
                                              "Label": {"m_text": "Far too many words for one line"}}})");
    EXPECT_FALSE(Get<Label>("Fitted").IsOneLine());
    EXPECT_GT(Get<Label>("Fitted").Typeset()->lineCount, 1);
}

TEST_F(LayoutTest, ALabelForOneLineShrinksOnItAndIsToldOnceWhenItCannot) {
    SpawnCanvas(R"(
        "Button": {"components": {"Widget": {"m_size": [300, 100]}, "Label": {"m_text": "Go", "m_wrap": false}}},
        "Low": {"components": {"Widget": {"m_size": [300, 100]}, "Label": {"m_text": "Go"}}},
        "Tall": {"components": {"Widget": {"m_size": [300, 400]}, "Label": {"m_text": "Go"}}})");

    // Wrapping would keep a larger size on two lines; one line shrinks instead, whatever the label's wrap flag says.
    for (const char* name : {"Button", "Low", "Tall"}) Get<Label>(name).SetText("Obtener ahora 50");
    // Low wraps by its flag, but its height of 100 is less than the 115.2 that two lines need, so
    // it is treated like Button.
    for (const char* name : {"Button", "Low"}) {
        EXPECT_EQ(Get<Label>(name).Typeset()->lineCount, 1) << name;
        EXPECT_FALSE(Get<Label>(name).Typeset()->overflows) << name;
        EXPECT_LT(Get<Label>(name).Typeset()->fontSize, 48) << name;
    }
    EXPECT_EQ(Get<Label>("Tall").Typeset()->lineCount, 2);
    Frames();
    EXPECT_THAT(Warnings(), testing::IsEmpty());

    // A translation far too long for its button is cut off and told once as it is laid out, drawn or not; the game
    // goes on, and drawing it changes nothing.
    for (const char* name : {"Button", "Low"})
        Get<Label>(name).SetText("Far too many words for any button of this game to hold on its one line");
    Frames();
    // Tall gets no long text, so two warnings are expected, in the order of the widgets on the
    // canvas.
    EXPECT_THAT(Warnings(), ElementsAre(testing::HasSubstr("Button: \"Far too many words"),
                                        testing::HasSubstr("Low: \"Far too many words")));
    for (const char* name : {"Button", "Low"}) {
        EXPECT_TRUE(Get<Label>(name).Typeset()->overflows) << name;
        EXPECT_EQ(Get<Label>(name).Typeset()->lineCount, 1) << name;
    }
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        DrawScreenCanvases(list);
        // Switches Tall on, off and on again, so the canvas changes between draws. Neither that
        // nor the drawing may repeat a warning for a text that has not changed.
        Named("Tall").SetActive(frame % 2 == 0);
        Frames();
    }
    EXPECT_THAT(Warnings(), testing::IsEmpty());
    EXPECT_TRUE(std::ranges::any_of(VisibleWidgets(), &VisibleWidget::textClipped));

    // Each new text that is too long is told once more.
    Get<Label>("Button").SetText("Another text far too long for any button of this game to hold on one line");
    Frames();
    EXPECT_THAT(Warnings(), ElementsAre(testing::HasSubstr("Button: \"Another text")));
}

TEST_F(LayoutTest, ASliderShowsItsClampedShare) {
    SpawnCanvas(
        R"("Bar": {"components": {"Slider": {"m_fill": "Fill"}}, "children": {"Fill": {"components": {"Widget": {}}}}})");
    auto& slider = Get<Slider>("Bar");
    slider.SetRange(10, 20);
    // The width is the share (value - 10) / 10 of 1080, held between 0 and 1: 15 gives 540, 99 the
    // full width and -1 nothing. NAN also has to end up as an empty bar, not as a broken
    // rectangle.
    for (const auto& [value, width] : {std::pair{15.0F, 540}, {99.0F, 1080}, {-1.0F, 0}, {NAN, 0}}) {
        slider.SetValue(value);
        EXPECT_THAT(RectOf("Fill"), Spans(0, 0, width, 1920)) << value;
    }

    Time::SetScale(0);
    // With a time scale of 0 the slider can reach 20 only if its tween runs in real time.
    slider.TweenValue(20, 0.2F);
    RunFor(0.3F);
    EXPECT_EQ(slider.Value(), 20);
}

TEST_F(LayoutTest, ABillboardIsCentredOnItsPlaceAndSkippedOutOfView) {
    const auto& camera =
        *Spawn(R"({"position": [0, -22, -33], "rotation": [-33.7, 0, 0], "components": {"Camera": {}}})")
             .GetComponent<Camera>();
    const Vec3 inView(2, 3, -1);
    // The camera looks from (0, -22, -33) towards the origin. The second place is far off to the
    // side, and the third is twice as far out along the same line, thus behind the camera. One
    // item must be left in the list.
    for (const Vec3& place : {inView, Vec3(60, 0, 0), Vec3(0, -44, -66)})
        Spawn(
            R"({"rotation": [0, 0, 70], "components": {"Canvas": {"m_space": "BILLBOARD"}, "Widget": {"m_size": 80}, "Image": {}}})",
            {.position = place});
    Frames();

    DrawList list;
    DrawWorldCanvases(camera, list);
    ASSERT_EQ(list.Items().size(), 1U);
    // Goes from local units to clip space, divides by w to get -1 to 1, and maps that to 0 to 1
    // and then to pixels.
    const auto pixel = [&](Vec2 a_local) {
        const Vec4 clip = list.Items()[0].transform * Vec4(a_local, 0, 1);
        return (Vec2(clip) / clip.w + 1.0F) * 0.5F * Screen::Size();
    };
    EXPECT_LT(glm::distance(pixel({0, 0}), Vec2(camera.WorldToScreen(inView))), 0.1F);
    // The object is turned by 70 degrees, yet the corner stays up and to the right of the centre,
    // so the billboard does not follow that rotation.
    EXPECT_LT(glm::distance(pixel({40, 40}) - pixel({0, 0}), Vec2(38, 38)), 2);
}

TEST_F(LayoutTest, OnlyWhatAPlayerCanSeeIsReportedVisible) {
    SpawnCanvas(R"(
        "Faded": {"components": {"CanvasGroup": {"m_alpha": 0}}},
        "Away": {"components": {"Widget": {"m_position": [2000, 0]}}},
        "Mask": {"components": {"Widget": {"m_size": 100, "m_clips": true}, "Button": {}},
                 "children": {"Outside": {"components": {"Widget": {"m_position": [200, 0]}}}}},
        "Tight": {"components": {"Widget": {"m_size": 40}, "Label": {"m_text": "Unbreakable"}}},
        "OverTheEdge": {"components": {"Widget": {"m_position": [520, 0]}, "Label": {"m_text": "Unbreakable"}}},
        "Roomy": {"components": {"Label": {"m_text": "Unbreakable"}}})");
    // Faded has no alpha, Away starts at 2000, beyond the right edge at 1080, and Outside lies 200
    // beside a mask of 100, so none of them may appear. Text counts as clipped when its own box is
    // too small, as in Tight, and also when it runs over the edge of the screen: OverTheEdge is
    // centred at 540 + 520 = 1060.
    std::vector<std::string> seen;
    for (const VisibleWidget& visible : VisibleWidgets())
        seen.push_back(visible.widget->GetObject().Name() + (visible.textClipped ? " clipped" : "") +
                       (visible.tappable ? " tappable" : ""));
    EXPECT_THAT(seen, ElementsAre(testing::_, "Mask tappable", "Tight clipped", "OverTheEdge clipped", "Roomy"));
}

} // namespace
} // namespace Tests
