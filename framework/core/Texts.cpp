/*
 * Cleans and splits text, and turns numbers into short or localised forms for display.
 */
#include "framework/core/Texts.h"

#include "framework/Framework.h"
#include "platform/core/Strings.h"

namespace Corvel::ExtensionMethods {

std::string RemoveNewLinesAndSpaces(std::string_view a_text) {
    std::string text(a_text);
    std::erase_if(text, [](char a_char) { return a_char == '\n' || a_char == '\r' || a_char == ' '; });
    return text;
}

std::vector<std::string> AsList(std::string_view a_text, char a_delimiter) {
    // Cleaning comes first, so "a, ,b" becomes "a,,b" and its blank part is dropped as empty.
    const std::string text = RemoveNewLinesAndSpaces(a_text);
    std::vector<std::string> parts;
    for (const std::string_view part : Split(text, a_delimiter)) {
        if (!part.empty()) parts.emplace_back(part);
    }
    return parts;
}

std::string GetBigNumWithPrefix(std::string_view a_digits, bool a_useSpace) {
    static constexpr std::array suffixes = {"",   "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF", "AG",
                                            "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR"};
    if (a_digits.empty()) return "-1";

    // Works on the length alone, so the text must be bare digits without a sign. "12345" has 1
    // group of thousands and a head of 2 digits.
    const std::size_t thousands = (a_digits.size() - 1) / 3;
    const std::size_t head = a_digits.size() - 3 * thousands;
    std::string text(a_digits.substr(0, head));
    // Four digits show two decimals and longer numbers one, cut and not rounded: "1299" gives
    // "1.29K".
    if (thousands > 0) text.append(".").append(a_digits.substr(head, a_digits.size() == 4 ? 2 : 1));
    if (a_useSpace) text += ' ';
    // The 23 suffixes reach up to 69 digits.
    return text + (thousands < suffixes.size() ? suffixes[thousands] : " o_O");
}

std::string ToPercent(float a_fraction, bool a_addSymbol) {
    // The floor comes before RoundToInt, which would otherwise lift 25.6 to 26.
    return fmt::format("{}{}", RoundToInt(std::floor(a_fraction * 100)), a_addSymbol ? "%" : "");
}

char DecimalMark(Constants::ELang a_lang) {
    using enum Constants::ELang;
    switch (a_lang) {
    case DE:
    case FR:
    case ES:
    case IT:
    case PT:
    case RU:
    case TR:
    case ID: return ',';
    default: return '.';
    }
}

std::string DecimalText(double a_value, Constants::ELang a_lang, int a_places) {
    std::string text = fmt::format("{:.{}f}", a_value, std::max(a_places, 0));
    const std::size_t point = text.find('.');
    // With no places there is no point, and the zeros of "100" must stay.
    if (point != std::string::npos) {
        // "2.900" becomes "2.9", and "3.000" becomes "3.", which then loses its point.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = DecimalMark(a_lang);
    }
    // A small negative such as -0.0001 is trimmed to "-0" and must not show its sign.
    return text == "-0" ? "0" : text;
}

} // namespace Corvel::ExtensionMethods

namespace Corvel::Utils {

std::u16string XorEncryption(std::u16string a_text, int a_key) {
    // Only the low 16 bits of the key have an effect.
    for (char16_t& unit : a_text) unit = static_cast<char16_t>(unit ^ a_key);
    return a_text;
}

} // namespace Corvel::Utils
