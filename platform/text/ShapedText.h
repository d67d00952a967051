#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/text/RichText.h"

namespace Platform {

class Font;

/// A rich text turned into glyphs on one endless line. Lengths are in ems, so one shaping serves every size.
struct ShapedText {
    enum class EBreak : uint8_t { NEVER, ALLOWED, FORCED };

    struct Glyph {
        const Font* font;
        uint32_t id;
        /// From the start of its cluster.
        Vec2 offset;
    };

    /// What is never split between lines: a letter with its marks, a ligature, a syllable or a sprite.
    struct Cluster {
        size_t firstCharacter = 0;
        size_t firstGlyph = 0;
        size_t glyphCount = 0;
        float advance = 0;
        /// It takes no room at the end of a line.
        bool isBlank = false;
        EBreak breakAfter = EBreak::NEVER;
    };

    /// The side of an inline sprite's square.
    static constexpr float SpriteSize = 1.2F;

    /// `a_language` is a lower-case code.
    ShapedText(RichText a_text, std::string_view a_language);

    const TextStyle& StyleOf(const Cluster& a_cluster) const { return text.StyleAt(a_cluster.firstCharacter); }

    RichText text;
    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
    std::u32string missing;
};

} // namespace Platform
