/*
 * Turns a parsed text into glyphs measured in ems. The constructor cuts the characters into runs,
 * has HarfBuzz shape each run that has a font, and gives a sprite or line feed a cluster without
 * glyphs. Runs are handled in text order, so the clusters follow the order of their characters;
 * the last step relies on that when it carries the line breaks, found per character, over to the
 * clusters.
 */
#include "platform/text/ShapedText.h"

#include <hb.h>
#include <linebreak.h>

#include "platform/text/FontLibrary.h"

namespace Platform {
namespace {

constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr char32_t IdeographicSpace = 0x3000;

/// Characters that are shaped together: one font, one script, one style.
struct Run {
    size_t begin;
    size_t end;
    const Font* font;
    hb_script_t script;
};

hb_script_t ScriptOf(char32_t a_character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), a_character);
}

/// Marks and joiners belong to the letter before them, whichever font would be first to offer them.
bool ClingsToPrevious(char32_t a_character) {
    return ScriptOf(a_character) == HB_SCRIPT_INHERITED;
}

// A change of style or a last run without a font leaves `last` null and forces a new run. So a run
// without a font holds exactly one character, which the constructor counts on.
std::vector<Run> SplitIntoRuns(const RichText& a_text, std::string_view a_language) {
    std::vector<Run> runs;
    for (size_t i = 0; i < a_text.characters.size(); ++i) {
        const char32_t character = a_text.characters[i];
        const bool isDrawn = character != '\n' && a_text.StyleAt(i).sprite.empty();
        Run* last = i > 0 && a_text.styleOf[i] == a_text.styleOf[i - 1] && runs.back().font ? &runs.back() : nullptr;
        // A mark that the run's own font has joins it whatever the scripts; in a run of its own it
        // would be shaped apart from its letter.
        if (last && ClingsToPrevious(character) && last->font->Has(character)) {
            ++last->end;
            continue;
        }

        const Font* font = isDrawn ? FindFont(character, a_language) : nullptr;
        const hb_script_t script = ClingsToPrevious(character) ? HB_SCRIPT_COMMON : ScriptOf(character);
        // Punctuation and digits have the common script and fit in anywhere. With one font for
        // all, "(a1" and a Cyrillic letter make two runs: the bracket opens a common run, the a
        // turns it Latin, the 1 stays, and the Cyrillic letter opens the next.
        if (last && last->font == font && last->script == HB_SCRIPT_COMMON) last->script = script;
        if (last && last->font == font && (script == last->script || script == HB_SCRIPT_COMMON))
            ++last->end;
        else
            runs.push_back({i, i + 1, font, script});
    }
    return runs;
}

void ShapeRun(const Run& a_run, std::string_view a_language, ShapedText& o_shaped) {
    const std::u32string& characters = o_shaped.text.characters;
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    // HarfBuzz gets the whole text with the run marked in it, so it sees the neighbours as
    // context, and a glyph's cluster value is an index into the whole text, not into the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(characters.data()),
                        static_cast<int>(characters.size()), static_cast<unsigned>(a_run.begin),
                        static_cast<int>(a_run.end - a_run.begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, a_run.script);
    hb_buffer_set_language(buffer, hb_language_from_string(a_language.data(), static_cast<int>(a_language.size())));
    hb_shape(a_run.font->Shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // From font units to ems, with the size tag counted in: at 1000 units per em and a size of
    // 150%, an advance of 600 becomes 0.9. The run has one style, so its first character speaks
    // for all.
    const float scale = o_shaped.text.StyleAt(a_run.begin).scale / a_run.font->UnitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        const char32_t character = characters[infos[i].cluster];
        if (i == 0 || infos[i].cluster != infos[i - 1].cluster) {
            const bool isBlank = character == ' ' || character == IdeographicSpace || character == ZeroWidthSpace;
            o_shaped.clusters.push_back(
                {.firstCharacter = infos[i].cluster, .firstGlyph = o_shaped.glyphs.size(), .isBlank = isBlank});
        }
        // Glyph 0 is what a font gives for a character it lacks. It is still placed, and a
        // character met twice is listed twice.
        if (infos[i].codepoint == 0) o_shaped.missing.push_back(character);

        ShapedText::Cluster& cluster = o_shaped.clusters.back();
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * scale;
        // The advances so far in the cluster are added because HarfBuzz counts an offset from the
        // current pen.
        o_shaped.glyphs.push_back({a_run.font, infos[i].codepoint, offset + Vec2(cluster.advance, 0)});
        cluster.advance += static_cast<float>(positions[i].x_advance) * scale;
        ++cluster.glyphCount;
    }
}

/// A sprite or a line feed.
void AddGlyphless(size_t a_character, ShapedText& o_shaped) {
    const TextStyle& style = o_shaped.text.StyleAt(a_character);
    const bool isSprite = !style.sprite.empty();
    o_shaped.clusters.push_back({.firstCharacter = a_character,
                                 .firstGlyph = o_shaped.glyphs.size(),
                                 .advance = isSprite ? ShapedText::SpriteSize * style.scale : 0,
                                 .isBlank = !isSprite});
}

/// Korean is written with spaces, and reads badly when a line ends inside a word.
bool IsInsideKoreanWord(char32_t a_before, char32_t a_after) {
    return a_before != ' ' && a_before != ZeroWidthSpace && ScriptOf(a_after) == HB_SCRIPT_HANGUL;
}

void MarkBreaks(const std::string& a_language, ShapedText& o_shaped) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    const std::u32string& characters = o_shaped.text.characters;
    std::string breaks(characters.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), a_language.c_str(),
                         breaks.data());

    // A cluster takes the verdict of its last character, the one before the next cluster: a
    // ligature of characters 0 to 2 reads entry 2, and breaks inside it are passed over. The last
    // cluster keeps NEVER, as the text ends there anyway.
    for (size_t i = 0; i + 1 < o_shaped.clusters.size(); ++i) {
        const size_t next = o_shaped.clusters[i + 1].firstCharacter;
        if (breaks[next - 1] == LINEBREAK_MUSTBREAK) {
            o_shaped.clusters[i].breakAfter = ShapedText::EBreak::FORCED;
        } else if (breaks[next - 1] == LINEBREAK_ALLOWBREAK &&
                   !IsInsideKoreanWord(characters[next - 1], characters[next])) {
            o_shaped.clusters[i].breakAfter = ShapedText::EBreak::ALLOWED;
        }
    }
}

} // namespace

ShapedText::ShapedText(RichText a_text, std::string_view a_language) : text(std::move(a_text)) {
    if (text.characters.empty()) return;
    for (const Run& run : SplitIntoRuns(text, a_language)) {
        if (run.font) {
            ShapeRun(run, a_language, *this);
            continue;
        }
        AddGlyphless(run.begin, *this);
        // Only when no font could be read at all.
        if (text.characters[run.begin] != '\n' && text.StyleAt(run.begin).sprite.empty())
            missing.push_back(text.characters[run.begin]);
    }
    MarkBreaks(std::string(a_language), *this);
}

} // namespace Platform
