#pragma once

#include "platform/text/ShapedText.h"
#include "platform/text/TextLayout.h"

namespace Platform {

/// Breaks a shaped text into lines at the largest allowed size that fits the box, and places its glyphs.
TextLayout Typeset(const ShapedText& a_text, const TextFormat& a_format, Vec2 a_box);

/// See the function of the same name in TextLayout.h.
float HeightOfTwoLines(const ShapedText& a_text, const TextFormat& a_format);

} // namespace Platform
