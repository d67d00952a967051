/*
 * Draws lists of shapes, images, text and pictures into an offscreen target and checks the pixels
 * read back. A test fills m_list, calls Draw, and then looks at single pixels with At or at the
 * extent of a colour with Find. Draw empties the list, so anything about its items must be checked
 * beforehand, while the pixels stay until the next Draw. One unit is one pixel and y grows
 * upwards, which the expected numbers rely on.
 */
#include "platform/render/overlay/OverlayPass.h"
#include "platform/host/Window.h"
#include "platform/render/gl/GlTarget.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

constexpr int Side = 200;
const Rect Whole{Vec2(0), Vec2(Side)};
constexpr Color Black{0, 0, 0}, White, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Compares red, green and blue but not alpha. The tolerance of 0.05 is about 13 steps of 255,
// enough to absorb rounding.
MATCHER_P(Is, a_color, "") {
    *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.AsVec4()), Vec3(a_color.AsVec4())) < 0.05F;
}

/// Draws `m_list` on black, one unit to the pixel.
class OverlayPassTest : public EngineTest {
protected:
    void SetUp() override {
        std::string problem;
        // The window comes first because it brings the GL context that the target, the texture and
        // the pass need.
        m_window = Window::Open({.size = glm::ivec2(Side), .offscreen = true}, problem);
        ASSERT_TRUE(m_window) << problem;
        m_target.emplace(glm::ivec2(Side));
        // GL takes texture rows from the bottom up, so the first pixel, red, is the lower one.
        const glm::u8vec4 redBelowBlue[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
        m_picture.emplace(glm::ivec2(1, 2), GlTexture::EFormat::RGBA8, redBelowBlue);
        // The two callbacks stand in for the rest of the renderer. The first paints a plain green
        // portrait and counts how often it is asked, the second knows a single camera picture and
        // returns null for other names.
        m_pass.emplace(
            [this](const ModelPicture&, glm::ivec2 a_size) {
                ++m_portraits;
                return Bitmap(a_size, {0, 255, 0, 255});
            },
            [this](std::string_view a_name) { return a_name == "mirror" ? &*m_picture : nullptr; });
        m_list.SetTransform(DrawList::ScreenTransform(Whole));
    }

    /// Leaves the list empty for the next picture.
    OverlayPass::Cost Draw() {
        // Preparing comes before the target is bound and cleared, so a target bound meanwhile
        // can't divert the picture.
        m_pass->Prepare(m_list, glm::ivec2(Side));
        m_target->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const OverlayPass::Cost cost = m_pass->Draw();
        glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.pixels.data());
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        m_list.Clear();
        // The cleared list is given its transform again, so that the next picture uses the same
        // coordinates.
        m_list.SetTransform(DrawList::ScreenTransform(Whole));
        return cost;
    }

    Color At(int a_x, int a_y) const {
        const Vec4 pixel = Vec4(m_pixels.At(a_x, a_y)) / 255.F;
        return {pixel.r, pixel.g, pixel.b};
    }

    /// The bounds of the pixels of one colour.
    Rect Find(Color a_color) const {
        // Starts inside out, so the first match sets both corners, and a missing colour leaves a
        // rectangle that equals no real one. The upper corner is exclusive: pixels 0 to 49 give 0
        // to 50.
        Rect bounds{Vec2(Side), Vec2(0)};
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                if (testing::Value(At(x, y), Is(a_color)))
                    bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
        return bounds;
    }

    static std::string Square(std::string_view a_fill) {
        return fmt::format(R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="{}"/></svg>)", a_fill);
    }

    // Declared before the GL objects and therefore destroyed after them, while their context still
    // exists.
    std::unique_ptr<Window> m_window;
    std::optional<GlTarget> m_target;
    std::optional<GlTexture> m_picture;
    std::optional<OverlayPass> m_pass;
    DrawList m_list;
    Bitmap m_pixels{glm::ivec2(Side)};
    int m_portraits = 0;
};

TEST_F(OverlayPassTest, AShapeHasRoundCornersAnOutlineAGradientAndALip) {
    m_list.AddShape(Whole, {{.radius = 40}, Green, Red, 10, Blue, 20, 0.5F});
    Draw();
    // From the bottom up: the rounded corner leaves the background bare, then come the outline 10
    // wide and the lip in the lower colour at half brightness. At 150 of 200 the gradient is three
    // quarters of the way to green.
    EXPECT_THAT(At(5, 5), Is(Black));
    EXPECT_THAT(At(100, 5), Is(Blue));
    EXPECT_THAT(At(100, 20), Is(Color{0.5F, 0, 0}));
    EXPECT_THAT(At(100, 150), Is(Color{0.25F, 0.75F, 0}));
    EXPECT_THAT(At(100, 195), Is(Blue));
}

TEST_F(OverlayPassTest, NestedMasksCutToWhatTheyShareAndEndWithTheirScope) {
    m_list.PushClip({{20, 20}, {120, 120}});
    m_list.PushClip({{60, 0}, {200, 90}});
    m_list.AddShape(Whole, {{.tint = Red}});
    // Starts at x = 130, right of the outer mask's edge at 120, so it must not enter the list.
    m_list.AddShape({{130, 0}, {200, 200}}, {});
    m_list.PopClip();
    // With the inner mask gone the outer one applies again, cutting the shape to 20 to 120 across
    // and 100 to 120 up.
    m_list.AddShape({{0, 100}, {200, 200}}, {{.tint = Green}});
    m_list.PopClip();
    EXPECT_EQ(m_list.Items().size(), 2U) << "what is wholly masked costs nothing";
    Draw();
    EXPECT_EQ(Find(Red), (Rect{{60, 20}, {120, 90}}));
    EXPECT_EQ(Find(Green), (Rect{{20, 100}, {120, 120}}));
}

TEST_F(OverlayPassTest, FillsGrowFromTheirOwnSide) {
    const Sprite square(Square("#F00"), "square");
    // A quarter of 200 is 50. The round fills start at the top, so their first quarter is the
    // upper right or the upper left of the image.
    for (const auto& [fill, filled] : {std::pair{EFill::LEFT_TO_RIGHT, Rect{{0, 0}, {50, 200}}},
                                       {EFill::RIGHT_TO_LEFT, {{150, 0}, {200, 200}}},
                                       {EFill::BOTTOM_TO_TOP, {{0, 0}, {200, 50}}},
                                       {EFill::TOP_TO_BOTTOM, {{0, 150}, {200, 200}}},
                                       {EFill::CLOCKWISE, {{100, 100}, {200, 200}}},
                                       {EFill::ANTICLOCKWISE, {{0, 100}, {100, 200}}}}) {
        m_list.AddImage(square, Whole, {{.fill = fill, .fillAmount = 0.25F}});
        Draw();
        EXPECT_EQ(Find(Red), filled) << EnumName(fill);
    }
    // Three quarters clockwise leave just the upper left quarter empty.
    m_list.AddImage(square, Whole, {{.fill = EFill::CLOCKWISE, .fillAmount = 0.75F}});
    Draw();
    EXPECT_EQ(Find(Black), (Rect{{0, 100}, {100, 200}}));
}

TEST_F(OverlayPassTest, AnImageIsTintedGreyedOrAdded) {
    const Sprite yellow(Square("#FF0"), "yellow");
    m_list.AddShape(Whole, {{.tint = Blue}});
    m_list.AddImage(yellow, {{0, 0}, {50, 50}}, {{.tint = Red.WithAlpha(0.5F)}});
    m_list.AddImage(yellow, {{50, 0}, {100, 50}}, {{.grey = true}});
    m_list.AddImage(yellow, {{100, 0}, {150, 50}}, {{.additive = true}});
    Draw();
    // Yellow times red is red, laid half over blue. Grey is the brightness of yellow, about 0.30 +
    // 0.59, and adding yellow to blue gives white.
    EXPECT_THAT(At(25, 25), Is(Color{0.5F, 0, 0.5F}));
    EXPECT_THAT(At(75, 25), Is(Color{0.89F, 0.89F, 0.89F}));
    EXPECT_THAT(At(125, 25), Is(White));
}

TEST_F(OverlayPassTest, ASlicedImageKeepsItsBorders) {
    const Sprite frame(R"(<svg viewBox="0 0 64 64" data-borders="8 16 24 4"><rect width="64" height="64" fill="#F00"/>
                          <rect x="4" y="2" width="48" height="54" fill="#00F"/></svg>)",
                       "frame");
    m_list.AddImage(frame, {{0, 0}, {200, 100}});
    Draw();
    // The blue area keeps its margins of 4, 12, 2 and 8 from the 64-unit drawing. Plain stretching
    // to 200 would move its left edge from 4 to 12.5.
    EXPECT_EQ(Find(Blue), (Rect{{4, 8}, {188, 98}}));
}

TEST_F(OverlayPassTest, TextIsOutlinedShadowedAndFadesAsOnePiece) {
    TextPaint paint{.color = Green, .outlineColor = Red, .outline = 0.08F, .shadow = 0.1F};
    m_list.AddText(LayOutText("H", {.size = 100}), Whole, paint);
    Draw();
    const Rect letter = Find(Green), outline = Find(Red);
    EXPECT_LT(glm::distance(letter.Center(), Whole.Center()), 2);
    // At size 100 the outline of 0.08 is 8 pixels. Below the letter the shadow adds 0.1 * 100 =
    // 10, which makes 18, while the top stays at 8.
    EXPECT_NEAR(letter.min.x - outline.min.x, 8, 1);
    EXPECT_NEAR(outline.max.y - letter.max.y, 8, 1);
    EXPECT_NEAR(letter.min.y - outline.min.y, 18, 1);

    paint.color.a = 0.5F;
    m_list.AddText(LayOutText("H", {.size = 100}), Whole, paint);
    Draw();
    // The outline must not shine through the faded letter. Blending red and then green at half
    // strength would leave (0.25, 0.5, 0) here.
    EXPECT_THAT(At(static_cast<int>(letter.min.x) + 5, 100), Is(Color{0, 0.5F, 0}));
}

TEST_F(OverlayPassTest, AnInlineSpriteKeepsItsColoursBetweenTheLetters) {
    WriteContent("sprites/test/GEM.svg", Square("#00F"));
    // Three colours tell the first letter, the sprite and the second letter apart. The sprite must
    // stay blue although the paint is green.
    m_list.AddText(LayOutText("H<sprite name=GEM><color=#FF0000>H", {.size = 50}), Whole, {.color = Green});
    Draw();
    const Rect gem = Find(Blue);
    EXPECT_NEAR(gem.Size().x, 60, 1);
    EXPECT_NEAR(gem.Center().y, Find(Green).Center().y, 1.5);
    EXPECT_LE(Find(Green).max.x, gem.min.x);
    EXPECT_GE(Find(Red).min.x, gem.max.x);
}

TEST_F(OverlayPassTest, ShowsCameraPicturesUprightAndPortraysAModelOnce) {
    WriteContent("templates/hero.json", "{}");
    WriteContent("sprites/hero.json", R"({"object": "hero", "size": [2, 1]})");
    for (int frame = 0; frame < 2; ++frame) {
        m_list.AddPicture("mirror", Whole);
        // Lies on top of the mirror picture, so an unknown name must draw nothing instead of
        // covering it.
        m_list.AddPicture("unknown", Whole);
        m_list.AddImage(*Assets::Get<Sprite>("hero"), {{0, 50}, {100, 150}}, {.keepAspect = true});
        Draw();
    }
    EXPECT_THAT(At(150, 10), Is(Red));
    EXPECT_THAT(At(150, 190), Is(Blue));
    // The portrait is twice as wide as high, so in a square of 100 it becomes 100 by 50 and is
    // centred from y = 75 to 125.
    EXPECT_EQ(Find(Green), (Rect{{0, 75}, {100, 125}}));
    // The second frame must reuse the portrait of the first.
    EXPECT_EQ(m_portraits, 1);
}

TEST_F(OverlayPassTest, MaskedPanelsIconsAndTextsTakeOneCall) {
    // A deque never moves its elements as it grows, so references to earlier icons stay valid
    // until the list is drawn.
    std::deque<Sprite> icons;
    for (int i = 0; i < 100; ++i) {
        // The remainder is the column and the quotient the row: for i = 23 the centre is (3, 2) *
        // 20 + 10 = (70, 50).
        const Rect cell = Rect::Around(Vec2(i % 10, i / 10) * 20.F + 10.F, Vec2(20));
        m_list.PushClip(cell);
        m_list.AddShape(cell, {});
        // The differing blues make a hundred separate pictures, so one call is possible only if
        // they share a texture.
        m_list.AddImage(icons.emplace_back(Square(fmt::format("#0000{:02}", i)), "icon"), cell);
        m_list.AddText(LayOutText(fmt::format("{}！", i), {.size = 8}), cell);
        m_list.PopClip();
    }
    EXPECT_EQ(Draw().drawCalls, 1);
}

TEST_F(OverlayPassTest, SpritesStayRightWhenTheAtlasOverflows) {
    const Rect huge{Vec2(0), Vec2(1000)};
    const Sprite steady(Square("#F00"), "steady");
    for (int frame = 0; frame < 8; ++frame) {
        // A new colour in each frame makes a new large picture, so the atlas keeps filling up. The
        // blue part, at most 7 of 255, is within the tolerance for green.
        const Sprite passing(Square(fmt::format("#00FF0{}", frame)), "passing");
        m_list.AddImage(passing, huge);
        // The same small sprite is needed in each frame, so its place must still be right, or be
        // renewed, after the atlas has made room.
        m_list.AddImage(steady, {{0, 0}, {50, 50}});
        Draw();
        EXPECT_EQ(Find(Red), (Rect{{0, 0}, {50, 50}}));
        EXPECT_THAT(At(100, 100), Is(Green));
    }
}

} // namespace
} // namespace Tests
