#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The pieces between the separators, empty ones included. They view `a_text`.
std::vector<std::string_view> Split(std::string_view a_text, char a_separator);

std::string_view Trim(std::string_view a_text);

/// The whole text, less surrounding white space, whatever the C locale. Nothing when it is out of range.
std::optional<int> ParseInt(std::string_view a_text);

/// The same for a finite number with a decimal point.
std::optional<float> ParseFloat(std::string_view a_text);

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view a_text);

/// The text on one line: every control character, and each character that some readers take for the end of a line,
/// is written as an escape.
std::string OnOneLine(std::string_view a_text);

} // namespace Platform
