#pragma once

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

} // namespace Corvel::ExtensionMethods

namespace Corvel::Utils {

inline std::string RemoveAllWhitespacesAndNewLines(std::string_view a_text) {
    return ExtensionMethods::RemoveNewLinesAndSpaces(a_text);
}

/// Its own inverse. It works on UTF-16 units, for what it gives need not be valid text.
std::u16string XorEncryption(std::u16string a_text, int a_key);

} // namespace Corvel::Utils
