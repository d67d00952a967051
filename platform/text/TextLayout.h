#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace Platform {

class Font;

enum class ETextAlign { LEFT, CENTER, RIGHT };
ENUM_NAMES(ETextAlign, LEFT, CENTER, RIGHT)

enum class ETextVerticalAlign { TOP, MIDDLE, BOTTOM };
ENUM_NAMES(ETextVerticalAlign, TOP, MIDDLE, BOTTOM)

/// A side of a text box that sets no limit.
inline constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// The height of a line of text, in ems of its size.
inline constexpr float LineHeight = 1.2F;

/// How a text is set in its box.
struct TextFormat {
    float size = 48;
    /// A text that does not fit shrinks down to this size; 0 never shrinks.
    float minSize = 0;
    bool wrap = true;
    ETextAlign align = ETextAlign::CENTER;
    ETextVerticalAlign verticalAlign = ETextVerticalAlign::MIDDLE;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

/// One glyph of a layout, with its pen on the baseline.
struct PlacedGlyph {
    const Font* font = nullptr;
    uint32_t glyph = 0;
    Vec2 pen{0};
    float size = 0;
    /// From a colour tag; absent takes the colour that the text is drawn in.
    std::optional<Color> color;
};

/// One inline sprite of a layout.
struct PlacedSprite {
    std::string name;
    Rect rect;
};

/// A shaped and wrapped text. Positions count from the lower left corner of its block, which measures `size`.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    Vec2 size{0};
    /// Where the block sits in the room that its box has to spare, from (0, 0) at the lower left to (1, 1).
    Vec2 anchor{0.5F};
    /// The size after shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// The text leaves its box, or a word had to be cut in two, even at the smallest size.
    bool overflows = false;
    /// Characters that no installed font has.
    std::u32string missing;
};

/// Lays out rich text (see RichText.h); any bytes are accepted. Recent results are kept, so asking again every frame
/// costs one look-up. Needs no GL context.
std::shared_ptr<const TextLayout> LayOutText(std::string_view a_text, const TextFormat& a_format,
                                             Vec2 a_box = Vec2(Unbounded));

/// The least height that the text takes on more than one line at the format's size, its size tags counted; infinite
/// for a text that cannot be split.
float HeightOfTwoLines(std::string_view a_text, const TextFormat& a_format);

/// Chooses glyph forms and line-breaking rules for the layouts that follow, by a two-letter code in either case.
void SetTextLanguage(std::string_view a_code);

} // namespace Platform
