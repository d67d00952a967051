/*
 * Checks text from its tags to its placed glyphs: parsing, fonts for each language, shaping,
 * wrapping, shrinking, alignment and caching. LayOutText takes a text, a format and a box and
 * returns a shared layout whose y grows upwards. The language is global state set by
 * SetTextLanguage, so a test must set it before it lays out text that depends on it.
 */
#include "platform/text/TextLayout.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "tests/support/ContentDir.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LanguageSamples.h"

#include <fstream>
#include <map>
#include <random>

namespace Tests {
namespace {

using namespace Platform;
using TextLayoutTest = EngineTest;

/// The number of glyphs on each line, from the top.
std::vector<int> GlyphsPerLine(std::string_view a_text, float a_widthInEms) {
    const auto layout = LayOutText(a_text, {.size = 100}, {a_widthInEms * 100, Unbounded});
    std::vector<int> counts(layout->lineCount);
    const float lineHeight = layout->size.y / static_cast<float>(layout->lineCount);
    for (const PlacedGlyph& glyph : layout->glyphs)
        ++counts.at(static_cast<size_t>((layout->size.y - glyph.pen.y) / lineHeight));
    return counts;
}

// A closing tag with nothing to close vanishes, while a tag with an unusable value stays visible
// as text. A carriage return and a control character are dropped, and a tab becomes a blank. Each
// broken UTF-8 sequence, whether cut short, overlong or a surrogate, becomes one replacement
// character and not one per byte.
TEST(RichText, TakesOutItsTagsAndShowsAnythingElse) {
    for (const auto& [text, shown] :
         {std::pair{"a<color=#FF0000>b</color><br>c</size>", U"ab\nc"},
          {"<sprite name=\"STAR\"> 5", U"\uFFFC 5"},
          {"1 < 2 <b> <color=red> <size=9> <sprite name=>", U"1 < 2 <b> <color=red> <size=9> <sprite name=>"},
          {"<color=#FF0000", U"<color=#FF0000"},
          {"a\r\n\tb\x01", U"a\n b"},
          {"\xFF-\xE2\x82-\xE0\x80\x80-\xED\xA0\x80-\xF0", U"\uFFFD-\uFFFD-\uFFFD-\uFFFD-\uFFFD"}})
        EXPECT_EQ(RichText::Parse(text).characters, shown) << text;
}

TEST_F(TextLayoutTest, NestedTagsColourAndScaleTheirOwnLetters) {
    const auto layout =
        LayOutText("a<color=#FF0000>b<color=#0000FF><size=200%>c</size></color>d</color>e", {.size = 10});
    std::vector<std::pair<std::optional<Color>, float>> looks;
    for (const PlacedGlyph& glyph : layout->glyphs) looks.emplace_back(glyph.color, glyph.size);
    const Color red{1, 0, 0};
    // Closing a tag returns to the one around it, so d is red again. An empty colour marks letters
    // outside the tags.
    EXPECT_EQ(looks, (decltype(looks){{{}, 10}, {red, 10}, {Color{0, 0, 1}, 20}, {red, 10}, {{}, 10}}));
}

TEST_F(TextLayoutTest, HasEveryGlyphOfEveryLanguageAndReportsOneThatNoFontHas) {
    for (const auto& [code, line] : LanguageSamples) {
        SetTextLanguage(code);
        EXPECT_THAT(LayOutText(line, {})->missing, IsEmpty()) << code;
    }
    // U+E0FFF is in a range that Unicode sets aside as ignorable, so its lack of a glyph is no
    // fault; U+2FFF0 has to be reported.
    EXPECT_EQ(LayOutText("a\U000E0FFF\U0002FFF0b", {})->missing, U"\U0002FFF0") << "only what should have ink counts";
}

TEST_F(TextLayoutTest, ShapesHindi) {
    SetTextLanguage("HI");
    EXPECT_EQ(LayOutText("क्ष", {})->glyphs.size(), 1U) << "three characters make one conjunct";
    const auto syllable = LayOutText("कि", {});
    ASSERT_EQ(syllable->glyphs.size(), 2U);
    EXPECT_EQ(syllable->glyphs[1].glyph, LayOutText("क", {})->glyphs[0].glyph) << "the vowel is written first";
}

TEST_F(TextLayoutTest, GivesChineseJapaneseAndKoreanTheirOwnForms) {
    std::map<std::string, PlacedGlyph> firsts;
    for (const auto& [code, text] : {std::pair{"ZH", "！"}, {"JA", "！"}, {"KO", "ㄱ"}}) {
        SetTextLanguage(code);
        const auto layout = LayOutText(text, {});
        ASSERT_THAT(layout->missing, IsEmpty()) << code;
        // The glyph is copied and its font used after the layout is gone and the language has
        // changed, so fonts must outlast both.
        firsts[code] = layout->glyphs.at(0);
    }
    const auto outline = [](const PlacedGlyph& a_glyph) {
        std::vector<float> points;
        // The edges are flattened to plain numbers so that two outlines can be compared with ==.
        for (const GlyphEdge& edge : a_glyph.font->Outline(a_glyph.glyph))
            points.insert(points.end(), {edge.from.x, edge.from.y, edge.to.x, edge.to.y});
        return points;
    };
    // An empty outline would also differ from the Japanese one, so it is ruled out first.
    EXPECT_THAT(outline(firsts["ZH"]), testing::Not(IsEmpty()));
    EXPECT_NE(outline(firsts["ZH"]), outline(firsts["JA"])) << "the same character in two forms";
    // Korean letters come from a face of their own.
    EXPECT_NE(firsts["KO"].font, firsts["JA"].font);
    EXPECT_NE(firsts["KO"].font, firsts["ZH"].font);
}

TEST_F(TextLayoutTest, WrapsWhereEachScriptAllows) {
    // Blanks are not counted: "one two" has 6 letters.
    EXPECT_THAT(GlyphsPerLine("one two seven", 4.5F), ElementsAre(6, 5));
    // An empty line still counts as a line, with no glyphs.
    EXPECT_THAT(GlyphsPerLine("a\n\nb", 9), ElementsAre(1, 0, 1));
    SetTextLanguage("ZH");
    EXPECT_THAT(GlyphsPerLine("ＡＢＣＤＥＦＧＨ", 3.5F), ElementsAre(3, 3, 2));
    SetTextLanguage("JA");
    // Three letters would fit on the first line, but then the comma would begin the second, so the
    // third letter moves down with it.
    EXPECT_THAT(GlyphsPerLine("なかを、たせ", 3.5F), ElementsAre(2, 3, 1)) << "a comma never starts a line";
    SetTextLanguage("KO");
    // There is room for at least one letter of the second word, yet it goes down whole.
    EXPECT_THAT(GlyphsPerLine("ㄱㄴㄷ ㄹㅁㅂ", 5.5F), ElementsAre(3, 3)) << "Korean words stay whole";
}

TEST_F(TextLayoutTest, FitsTheBoxThatItWasMeasuredFor) {
    for (const auto& [code, line] : LanguageSamples) {
        SetTextLanguage(code);
        // The box is exactly as large as the text, so the smallest rounding difference in the
        // second pass would make it wrap or overflow.
        const auto boxed = LayOutText(line, {.size = 37}, LayOutText(line, {.size = 37})->size);
        EXPECT_EQ(boxed->lineCount, 1) << code;
        EXPECT_FALSE(boxed->overflows) << code;
    }
}

TEST_F(TextLayoutTest, ShrinksRatherThanCutAWordAndReportsWhatStillOverflows) {
    const char* word = "Ausrüstungsverbesserung";
    // The box is as wide as the word at size 40, so shrinking from 60 should stop there.
    const Vec2 box(LayOutText(word, {.size = 40})->size.x, 500);

    const auto shrunk = LayOutText(word, {.size = 60, .minSize = 30}, box);
    EXPECT_NEAR(shrunk->fontSize, 40, 0.5);
    EXPECT_EQ(shrunk->lineCount, 1);
    EXPECT_FALSE(shrunk->overflows);

    // At 50 the word needs 50 / 40 of the width, so it is broken in two. That counts as
    // overflowing although the box is high enough for both lines.
    const auto cut = LayOutText(word, {.size = 60, .minSize = 50}, box);
    EXPECT_EQ(cut->fontSize, 50);
    EXPECT_EQ(cut->lineCount, 2);
    EXPECT_TRUE(cut->overflows);

    EXPECT_TRUE(LayOutText("a b c d e f", {.wrap = false}, {50, 500})->overflows);
    EXPECT_TRUE(LayOutText("a\nb", {}, {500, 60})->overflows);
}

TEST_F(TextLayoutTest, CutsALineThatMayNotWrapAtItsBoxAndKeepsItsBeginning) {
    const char* text = "Far too many words for one line";
    const TextFormat format{.size = 40, .minSize = 30, .wrap = false};
    const auto whole = LayOutText(text, format);
    // Shrinking comes first and stops at 30; what still does not fit is dropped from the end, so
    // the first glyph stays the same.
    const auto cut = LayOutText(text, format, {200, 100});
    EXPECT_TRUE(cut->overflows);
    EXPECT_EQ(cut->fontSize, 30);
    EXPECT_EQ(cut->lineCount, 1);
    EXPECT_LE(cut->size.x, 200);
    ASSERT_GT(cut->glyphs.size(), 3U);
    EXPECT_LT(cut->glyphs.size(), whole->glyphs.size());
    EXPECT_EQ(cut->glyphs.front().glyph, whole->glyphs.front().glyph);
    for (const PlacedGlyph& glyph : cut->glyphs) EXPECT_LT(glyph.pen.x, 200);
}

TEST_F(TextLayoutTest, AlignsLinesWithoutTheirTrailingBlanks) {
    for (const auto& [align, share] :
         {std::pair{ETextAlign::LEFT, 0.F}, {ETextAlign::CENTER, 0.5F}, {ETextAlign::RIGHT, 1.F}}) {
        const auto layout = LayOutText("a long line\n<sprite name=STAR>  ", {.align = align});
        const Rect star = layout->sprites.at(0).rect;
        // With a layout 500 wide and a star 100 wide, the star would start at 0, 200 or 400.
        // Counting the two blanks after it would shift the last two.
        EXPECT_NEAR(star.min.x, (layout->size.x - star.Size().x) * share, 0.01);
    }
}

TEST_F(TextLayoutTest, KeepsWhatIsAskedForAndForgetsTheRest) {
    // The weak pointers own nothing and the returned layout is let go at once, so only the cache
    // can keep these alive.
    const std::weak_ptr steady = LayOutText("steady", {});
    const std::weak_ptr passing = LayOutText("passing", {});
    for (int number = 0; number < 3000; ++number) {
        LayOutText(std::to_string(number), {});
        // Asking again on each pass marks this layout as in use while the 3,000 numbers push the
        // other one out.
        LayOutText("steady", {});
    }
    EXPECT_FALSE(steady.expired());
    EXPECT_TRUE(passing.expired());
}

TEST_F(TextLayoutTest, GivesTheHeightOfTwoLinesAtEachSizeAndSpacingOfTheSameText) {
    // One line of size 100 is 120 high; the larger letters make theirs larger.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FLOAT_EQ(HeightOfTwoLines("Go now", {.size = 100}), 240);
        EXPECT_FLOAT_EQ(HeightOfTwoLines("Go now", {.size = 50}), 120);
        // Spacing stretches the step between the lines and not the first line: 120 + 2 * 120 =
        // 360.
        EXPECT_FLOAT_EQ(HeightOfTwoLines("Go now", {.size = 100, .lineSpacing = 2}), 360);
        // The second line has letters of size 200 and is 240 high, so the sum is 120 + 240.
        EXPECT_FLOAT_EQ(HeightOfTwoLines("Go <size=200%>now</size>", {.size = 100}), 360);
        // A text with no place to break has no height for two lines.
        EXPECT_EQ(HeightOfTwoLines("G", {.size = 100}), Unbounded);
        // The second round repeats the same questions after a change of language and must get the
        // same answers.
        SetTextLanguage(round == 0 ? "de" : "en");
    }
}

TEST_F(TextLayoutTest, SurvivesAnyBytesInAnyBox) {
    // Holds half-open tags, combining marks without a base, an incomplete UTF-8 byte and a zero
    // byte. The last is written with braces because "\0" would make an empty string.
    const std::vector<std::string> pieces{"<",           ">",       "<sprite name=",
                                          "<size=900%>", "</size>", "<color=#123456>",
                                          "\n",          " ",       "्",
                                          "क",           "ि",       "直",
                                          "한",          "\u200D",  "\u0301",
                                          "\u2028",      "ع",       "a",
                                          "\xE0",        {'\0'}};
    const std::vector<float> sides{0, -5, 1, 100, Unbounded, NAN};
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        while (random() % 12 != 0) text += pieces[random() % pieces.size()];
        const auto layout = LayOutText(text, {.minSize = 10}, {sides[random() % 6], sides[random() % 6]});
        // If either coordinate is infinite or not a number, so is the sum.
        for (const PlacedGlyph& glyph : layout->glyphs) ASSERT_TRUE(std::isfinite(glyph.pen.x + glyph.pen.y)) << text;
    }
}

TEST_F(TextLayoutTest, NamesAFontThatCannotBeReadOnceAndDrawsWithTheOthers) {
    const std::string shipped = [] {
        std::ifstream file("content/fonts/NotoSansDevanagari-Bold.ttf", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    // If the font could not be read from the working directory, the cut copies would be worthless,
    // so the test stops here.
    ASSERT_GT(shipped.size(), 4096U);
    for (const auto& [what, bytes] :
         {std::pair<const char*, std::string>{"empty", ""},
          {"not a font", "Devanagari"},
          {"cut short", shipped.substr(0, 4096)},
          {"its tables lost", shipped.substr(0, 12) + std::string(shipped.size(), '\xAB')}}) {
        // Fonts already loaded would hide the damaged file, so it is put in place after a restart
        // and before the first layout.
        Restart();
        WriteContent("fonts/NotoSansDevanagari-Bold.ttf", bytes);
        SetTextLanguage("HI");
        // The second pass must find the same letters missing but add no second error.
        for (int time = 0; time < 2; ++time) {
            const auto layout = LayOutText("नया a", {});
            EXPECT_NE(layout->missing.find(U'न'), std::u32string::npos) << what;
            EXPECT_EQ(layout->missing.find(U'a'), std::u32string::npos) << what;
            // Asking for the outlines proves that the fonts still in use can be read for drawing.
            for (const PlacedGlyph& glyph : layout->glyphs) glyph.font->Outline(glyph.glyph);
        }
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("fonts/NotoSansDevanagari-Bold.ttf"))) << what;
        EXPECT_THAT(LayOutText("Größte", {})->missing, IsEmpty()) << what;
    }
}

TEST(Fonts, WithNoneNamesEachMissingFileOnceAndCountsEveryLetterMissing) {
    const ContentDir content;
    const TempDir data;
    // The capture begins before the engine, so that messages from its start are caught too.
    Log::Capture log;
    const Engine engine(EngineSettings{{content.Path()}, data.Path()});
    const auto layout = LayOutText("a<sprite name=STAR>\n直", {});
    // The sprite and the line break are not letters and do not count as missing.
    EXPECT_EQ(layout->missing, U"a直");
    EXPECT_TRUE(layout->glyphs.empty());
    // Another text must not report the fonts again.
    LayOutText("b", {});
    EXPECT_THAT(log.Take(Log::ELevel::Error),
                ElementsAre(HasSubstr("fonts/NotoSans-Bold"), HasSubstr("fonts/NotoSansDevanagari-Bold"),
                            HasSubstr("fonts/NotoSansCJKsc-Bold")));
}

} // namespace
} // namespace Tests
