/*
 * Splits marked-up UTF-8 into characters and gives each the index of its style. At every position
 * Parser first tries to take a tag and otherwise takes one character, so a tag it does not accept
 * stays in the text as written. Colour and size tags push and pop two stacks, and an accepted tag
 * begins a new style from their tops, which leaves the styles of earlier characters alone.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <array>

#include "platform/core/Strings.h"

namespace Platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t SpritePlaceholder = 0xFFFC;
// In bytes, with both brackets. It keeps a stray `<` from causing a search through the whole text.
constexpr size_t LongestTag = 128;
constexpr int SmallestPercent = 10;
constexpr int LargestPercent = 1000;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& a_text) {
    const auto lead = static_cast<unsigned char>(a_text.front());
    a_text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes from 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong
    // forms, and those above 0xF4 lead past the last code point.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: five bits with one byte following, four with two, three
    // with three. So 0xC3 0xA9 gives 3, then 3 * 64 + 41 = 233, which is é.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text, so a broken sequence cannot swallow the
        // letter or tag after it.
        if (a_text.empty() || (a_text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (a_text.front() & 0x3F);
        a_text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 3> Smallest{0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: 0xE0 0x80 0x80 decodes to 0, below the 0x800 that three bytes must
    // reach.
    return character < Smallest[following - 1] || character > 0x10FFFF || isSurrogate ? Replacement : character;
}

/// What follows `a_prefix` in a tag, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view a_tag, std::string_view a_prefix) {
    if (!a_tag.starts_with(a_prefix)) return std::nullopt;
    std::string_view value = a_tag.substr(a_prefix.size());
    // The size check keeps a single quote mark from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value.empty() ? std::nullopt : std::optional(value);
}

std::optional<float> ParseScale(std::string_view a_value) {
    const std::optional<int> percent =
        a_value.ends_with('%') ? ParseInt(a_value.substr(0, a_value.size() - 1)) : std::nullopt;
    if (!percent) return std::nullopt;
    // "150%" gives 1.5, and "5%" is raised to 0.1. A value without the percent sign is refused
    // above.
    return static_cast<float>(std::clamp(*percent, SmallestPercent, LargestPercent)) / 100;
}

/// Builds a rich text from left to right, keeping the tags that are open.
class Parser {
public:
    RichText Parse(std::string_view a_text) {
        // Text before the first tag needs a style to point to.
        BeginStyle();
        while (!a_text.empty()) {
            if (TakeTag(a_text)) continue;
            const char32_t character = TakeCharacter(a_text);
            const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
            if (character == '\t')
                Append(' ');
            else if (character == '\n' || !isControl)
                Append(character);
        }
        return std::move(m_result);
    }

private:
    bool TakeTag(std::string_view& a_text) {
        if (a_text.front() != '<') return false;
        const size_t end = a_text.substr(0, LongestTag).find('>');
        // The text is shortened only after Apply agrees; otherwise Parse takes the `<` as an
        // ordinary character.
        if (end == std::string_view::npos || !Apply(a_text.substr(1, end - 1))) return false;
        a_text.remove_prefix(end + 1);
        BeginStyle();
        return true;
    }

    bool Apply(std::string_view a_tag) {
        if (const auto name = ValueAfter(a_tag, "sprite name=")) {
            // The sprite gets a style of its own, and TakeTag begins another after it, so the
            // following text does not inherit the sprite.
            BeginStyle();
            m_result.styles.back().sprite = *name;
            Append(SpritePlaceholder);
            return true;
        }
        if (const auto value = ValueAfter(a_tag, "color=")) return Open(m_colors, ParseColor(*value));
        if (const auto value = ValueAfter(a_tag, "size=")) return Open(m_scales, ParseScale(*value));
        if (a_tag == "/color") return Close(m_colors);
        if (a_tag == "/size") return Close(m_scales);
        if (a_tag != "br") return false;
        Append('\n');
        return true;
    }

    template <class T>
    static bool Open(std::vector<T>& a_open, const std::optional<T>& a_value) {
        if (a_value) a_open.push_back(*a_value);
        // A value that could not be parsed opens nothing and refuses the tag, which then shows as
        // text.
        return a_value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& a_open) {
        // A closing tag with nothing open is still taken out of the text.
        if (!a_open.empty()) a_open.pop_back();
        return true;
    }

    void BeginStyle() {
        TextStyle& style = m_result.styles.emplace_back();
        if (!m_colors.empty()) style.color = m_colors.back();
        // The innermost size replaces the outer one and does not multiply it: 50% inside 200%
        // gives 0.5. Closing it brings back 2.
        if (!m_scales.empty()) style.scale = m_scales.back();
    }

    void Append(char32_t a_character) {
        m_result.characters.push_back(a_character);
        // Keeps both lists equally long, one style index for each character.
        m_result.styleOf.push_back(m_result.styles.size() - 1);
    }

    RichText m_result;
    std::vector<Color> m_colors;
    std::vector<float> m_scales;
};

} // namespace

RichText RichText::Parse(std::string_view a_text) {
    return Parser().Parse(a_text);
}

} // namespace Platform
