#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// What the tags around a character say.
struct TextStyle {
    std::optional<Color> color;
    /// Of the font size.
    float scale = 1;
    /// Not empty for the one character that stands for an inline sprite.
    std::string sprite;
};

/// A text with its tags taken out. The tags are `<sprite name=STAR>`, `<color=#RRGGBB>` ... `</color>`,
/// `<size=150%>` ... `</size>` and `<br>`; anything else in angle brackets is shown as it stands.
struct RichText {
    std::u32string characters;
    /// For each character, its entry in `styles`.
    std::vector<size_t> styleOf;
    std::vector<TextStyle> styles;

    /// Bytes that are not UTF-8 become U+FFFD, and control characters other than the line feed are dropped.
    static RichText Parse(std::string_view a_text);

    const TextStyle& StyleAt(size_t a_character) const { return styles[styleOf[a_character]]; }
};

} // namespace Platform
