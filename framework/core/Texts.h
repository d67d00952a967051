#pragma once

#include "framework/core/Constants.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvel::ExtensionMethods {

inline bool NotNulAndEmpty(std::string_view a_text) {
    return !a_text.empty();
}

std::string RemoveNewLinesAndSpaces(std::string_view a_text);
/// The parts between the delimiters, without spaces and line breaks; empty parts are left out.
std::vector<std::string> AsList(std::string_view a_text, char a_delimiter = ',');

/// The short form of a long decimal number: "12345" gives "12.3K".
std::string GetBigNumWithPrefix(std::string_view a_digits, bool a_useSpace);
/// Rounded down: 0.256 gives "25" or "25%".
std::string ToPercent(float a_fraction, bool a_addSymbol);

/// What a language writes between the whole part of a number and its decimals.
char DecimalMark(Constants::ELang a_lang);
/// A number for a player to read: rounded to `a_places` decimals, which hides the dust that sums and differences of
/// floats leave, without zeros at the end, and with the language's mark: 2.9 is "2,9" in German. Content and saves
/// never go through it; they keep the point.
std::string DecimalText(double a_value, Constants::ELang a_lang, int a_places = 3);

} // namespace Corvel::ExtensionMethods

namespace Corvel::Utils {

inline std::string RemoveAllWhitespacesAndNewLines(std::string_view a_text) {
    return ExtensionMethods::RemoveNewLinesAndSpaces(a_text);
}

/// Its own inverse. It works on UTF-16 units, for what it gives need not be valid text.
std::u16string XorEncryption(std::u16string a_text, int a_key);

} // namespace Corvel::Utils
