/*
 * Covers how sprites are turned into pixels, found by name and reported when their files are
 * broken. Each test writes its own small SVG or JSON files and then asks for them through Assets
 * or FindInlineSprite.
 */
#include "platform/text/Sprite.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;
using SpriteTest = EngineTest;

TEST_F(SpriteTest, RasterisesInProportionBottomRowFirstAndPremultiplied) {
    WriteContent("sprites/test/FLAG.svg",
                 R"(<svg viewBox="0 0 20 10"><rect width="20" height="5" fill="#F00" opacity="0.5"/></svg>)");
    // The longer side gets the 64 pixels and the other follows the 20 to 10 proportion.
    const Bitmap pixels = Assets::Get<Sprite>("test/FLAG")->Rasterise(64);
    ASSERT_EQ(pixels.size, glm::ivec2(64, 32));
    // The rectangle fills the top half of the SVG, whose y runs down, so it lands in rows 16 to 31
    // here. Full red at half opacity is stored as 128, equal to its alpha.
    EXPECT_EQ(pixels.At(60, 2).a, 0);
    EXPECT_NEAR(pixels.At(60, 30).a, 128, 2);
    EXPECT_EQ(pixels.At(60, 30).r, pixels.At(60, 30).a);
}

TEST_F(SpriteTest, IsFoundByFileNameUnderEitherOfItsNames) {
    WriteContent("sprites/test/GEM.svg", R"(<svg viewBox="0 0 8 8"/>)");
    WriteContent("sprites/other/JEWEL.json", R"({"sameAs": "test/GEM"})");
    EXPECT_EQ(FindInlineSprite("JEWEL"), Assets::Get<Sprite>("test/GEM").get());

    // "EWEL" is the tail of "JEWEL", so matching the end of a path would find it by mistake.
    // Asking twice may log just one error.
    EXPECT_FALSE(FindInlineSprite("EWEL"));
    EXPECT_FALSE(FindInlineSprite("EWEL"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("EWEL")));
}

TEST_F(SpriteTest, NamesTheFileThatIsWrong) {
    // A height of 0 has no proportion, and a sprite that is the same as itself must end in an
    // error and not in endless loading. One error is expected per file.
    for (const auto& [file, text] : {std::pair{"empty.svg", ""},
                                     {"cut.svg", "<svg viewBox="},
                                     {"flat.svg", R"(<svg viewBox="0 0 8 0"/>)"},
                                     {"frame.svg", R"(<svg viewBox="0 0 8 8" data-borders="4"/>)"},
                                     {"nothing.json", R"({"turn": 10})"},
                                     {"ghost.json", R"({"model": "nobody"})"},
                                     {"loop.json", R"({"sameAs": "loop"})"}}) {
        WriteContent(fmt::format("sprites/{}", file), text);
        EXPECT_FALSE(Assets::Get<Sprite>(file));
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(file)));
    }
}

} // namespace
} // namespace Tests
