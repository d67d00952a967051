/*
 * Cuts, trims and parses text, and rewrites text so that it fits on one line. The integer and
 * float parsers share one path: outer white space and a leading plus come off, and what remains
 * must be a number to its last character. The colour parser enters that path after the trimming,
 * so a space around a colour makes it fail. Split and Trim hand out views, which last no longer
 * than the caller's text.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Platform {

namespace {

// `std::from_chars` stops at the first character it cannot use and still reports success, so the
// end pointer is compared too: "12px" gives nothing, not 12. Empty text fails with an error code.
// The extra arguments go straight to it, such as a base of 16.
template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view a_text, Format... a_format) {
    Number value{};
    const char* end = a_text.data() + a_text.size();
    const auto result = std::from_chars(std::to_address(a_text.begin()), end, value, a_format...);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

// `std::from_chars` takes a minus but no plus, so "+5" is passed on as "5". "+-5" keeps its plus
// and is refused; without that check it would be read as -5.
std::string_view Digits(std::string_view a_text) {
    a_text = Trim(a_text);
    return a_text.starts_with('+') && !a_text.starts_with("+-") ? a_text.substr(1) : a_text;
}

} // namespace

// Splitting "a,,b" at commas gives "a", "" and "b". Empty text gives one empty piece, so the
// result is never empty.
std::vector<std::string_view> Split(std::string_view a_text, char a_separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = a_text.find(a_separator);
        pieces.push_back(a_text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        a_text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view a_text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = a_text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return a_text.substr(first, a_text.find_last_not_of(space) - first + 1);
}

std::optional<int> ParseInt(std::string_view a_text) {
    return ParseWhole<int>(Digits(a_text));
}

std::optional<float> ParseFloat(std::string_view a_text) {
    const std::optional<float> value = ParseWhole<float>(Digits(a_text));
    // `std::from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view a_text) {
    if (!a_text.starts_with('#') || (a_text.size() != 7 && a_text.size() != 9)) return std::nullopt;
    const std::optional<std::uint32_t> digits = ParseWhole<std::uint32_t>(a_text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" is read as 0xFF8000, becomes 0xFF8000FF, and its
    // green is 0x80 / 255, about 0.5.
    const std::uint32_t rgba = a_text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    const auto channel = [rgba](int a_shift) { return static_cast<float>(rgba >> a_shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string OnOneLine(std::string_view a_text) {
    struct Break {
        std::string_view utf8;
        std::string_view escape;
    };
    // These are matched as whole sequences before the switch, whose default case would copy their
    // bytes unchanged.
    static constexpr Break UnicodeBreaks[] = {
        {"\xC2\x85", "\\u0085"}, {"\xE2\x80\xA8", "\\u2028"}, {"\xE2\x80\xA9", "\\u2029"}};
    std::string line;
    line.reserve(a_text.size());
    while (!a_text.empty()) {
        const auto found =
            std::ranges::find_if(UnicodeBreaks, [&](const Break& a_break) { return a_text.starts_with(a_break.utf8); });
        if (found != std::end(UnicodeBreaks)) {
            line += found->escape;
            a_text.remove_prefix(found->utf8.size());
            continue;
        }
        const char character = a_text.front();
        a_text.remove_prefix(1);
        switch (character) {
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        case '\t': line += "\\t"; break;
        default:
            // Where `char` is signed, a byte of a UTF-8 sequence is negative and would pass for a
            // control character without the cast. An escape byte comes out as "\x1B".
            if (const auto byte = static_cast<unsigned char>(character); byte < 0x20 || byte == 0x7F)
                line += fmt::format("\\x{:02X}", byte);
            else
                line += character;
        }
    }
    return line;
}

} // namespace Platform
