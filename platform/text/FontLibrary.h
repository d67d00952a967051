#pragma once

#include <string_view>

#include "platform/text/Font.h"

namespace Platform {

/// The game's bold sans-serif face that draws a character in the forms of a language (a lower-case code), or the main
/// face when none has it. Nothing only when no face can be read. The faces are the content's "fonts" files, read on
/// first use and kept as long as the engine runs, since they can change only with the content.
const Font* FindFont(char32_t a_character, std::string_view a_language);

} // namespace Platform
