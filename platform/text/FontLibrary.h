#pragma once

#include <string_view>

#include "platform/text/Font.h"

namespace Platform {

/// The bold sans-serif font that draws a character in the forms of a language (a lower-case code), or the main font
/// when none has it. Nothing only when no font is installed at all. Fonts are opened on first use and never change,
/// so they stay open until the program ends.
const Font* FindFont(char32_t a_character, std::string_view a_language);

} // namespace Platform
