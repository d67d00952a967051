#include "platform/text/Typesetter.h"

#include <algorithm>

namespace Platform {
namespace {

/// Capitals and digits are centred on their line, which is what the eye takes for the middle of a button.
constexpr float CapitalHeight = 0.714F;
/// A box made from a text's own measured size must hold it in spite of rounding.
constexpr float FitTolerance = 1.0001F;
constexpr int ShrinkSteps = 7;

/// A range of clusters, measured in ems.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float scale = 0;
};

/// A text broken into lines for one font size.
struct Block {
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0};
    bool cutsAWord = false;

    bool Fits(Vec2 a_box) const {
        return !cutsAWord && size.x <= a_box.x * FitTolerance && size.y <= a_box.y * FitTolerance;
    }
};

/// Where the line that starts at `a_begin` ends; it holds at least one cluster.
size_t FindLineEnd(const ShapedText& a_text, size_t a_begin, float a_width, bool& o_cutsAWord) {
    size_t lastBreak = a_begin;
    float width = 0;
    for (size_t i = a_begin; i < a_text.clusters.size(); ++i) {
        const ShapedText::Cluster& cluster = a_text.clusters[i];
        width += cluster.advance;
        if (width > a_width && !cluster.isBlank && i > a_begin) {
            if (lastBreak > a_begin) return lastBreak;
            o_cutsAWord = true;
            return i;
        }
        if (cluster.breakAfter == ShapedText::EBreak::FORCED) return i + 1;
        if (cluster.breakAfter == ShapedText::EBreak::ALLOWED) lastBreak = i + 1;
    }
    return a_text.clusters.size();
}

Line MeasureLine(const ShapedText& a_text, size_t a_begin, size_t a_end) {
    Line line{a_begin, a_end};
    float pen = 0;
    for (size_t i = a_begin; i < a_end; ++i) {
        const ShapedText::Cluster& cluster = a_text.clusters[i];
        pen += cluster.advance;
        if (!cluster.isBlank) line.width = pen;
        line.scale = std::max(line.scale, a_text.StyleOf(cluster).scale);
    }
    return line;
}

Block BreakIntoLines(const ShapedText& a_text, const TextFormat& a_format, float a_fontSize, float a_boxWidth) {
    Block block{.fontSize = a_fontSize};
    const float width = a_format.wrap ? a_boxWidth * FitTolerance / a_fontSize : Unbounded;
    for (size_t begin = 0; begin < a_text.clusters.size(); begin = block.lines.back().end) {
        const Line line = MeasureLine(a_text, begin, FindLineEnd(a_text, begin, width, block.cutsAWord));
        block.size.x = std::max(block.size.x, line.width * a_fontSize);
        block.size.y += LineHeight * line.scale * a_fontSize * (block.lines.empty() ? 1 : a_format.lineSpacing);
        block.lines.push_back(line);
    }
    return block;
}

Block ShrinkToFit(const ShapedText& a_text, const TextFormat& a_format, Vec2 a_box) {
    Block best = BreakIntoLines(a_text, a_format, a_format.size, a_box.x);
    if (best.Fits(a_box) || !(a_format.minSize > 0 && a_format.minSize < a_format.size)) return best;

    best = BreakIntoLines(a_text, a_format, a_format.minSize, a_box.x);
    float tooLarge = a_format.size;
    for (int step = 0; step < ShrinkSteps && best.Fits(a_box); ++step) {
        Block trial = BreakIntoLines(a_text, a_format, (best.fontSize + tooLarge) / 2, a_box.x);
        if (trial.Fits(a_box))
            best = std::move(trial);
        else
            tooLarge = trial.fontSize;
    }
    return best;
}

void PlaceLine(const ShapedText& a_text, const Line& a_line, Vec2 a_pen, TextLayout& o_layout) {
    const float em = o_layout.fontSize;
    for (size_t i = a_line.begin; i < a_line.end; ++i) {
        const ShapedText::Cluster& cluster = a_text.clusters[i];
        const TextStyle& style = a_text.StyleOf(cluster);
        const float size = em * style.scale;
        if (!style.sprite.empty()) {
            const Vec2 center = a_pen + Vec2(ShapedText::SpriteSize, CapitalHeight) * size / 2.F;
            o_layout.sprites.push_back({style.sprite, Rect::Around(center, Vec2(ShapedText::SpriteSize * size))});
        } else if (!cluster.isBlank) {
            for (const auto& glyph : std::span(a_text.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
                o_layout.glyphs.push_back({glyph.font, glyph.id, a_pen + glyph.offset * em, size, style.color});
            }
        }
        a_pen.x += cluster.advance * em;
    }
}

/// A line that may not wrap and is still too wide at the smallest size ends at the last letter that fits, so that what
/// is shown stays inside its box; at least one cluster stays.
void CutToWidth(const ShapedText& a_text, float a_boxWidth, Block& o_block) {
    const float width = a_boxWidth * FitTolerance / o_block.fontSize;
    o_block.size.x = 0;
    for (Line& line : o_block.lines) {
        float pen = 0;
        size_t end = line.begin;
        while (end < line.end && (end == line.begin || pen + a_text.clusters[end].advance <= width))
            pen += a_text.clusters[end++].advance;
        if (end < line.end) line = MeasureLine(a_text, line.begin, end);
        o_block.size.x = std::max(o_block.size.x, line.width * o_block.fontSize);
    }
}

Vec2 AnchorOf(const TextFormat& a_format) {
    const float x = a_format.align == ETextAlign::LEFT ? 0 : a_format.align == ETextAlign::RIGHT ? 1 : 0.5F;
    const ETextVerticalAlign vertical = a_format.verticalAlign;
    return {x, vertical == ETextVerticalAlign::BOTTOM ? 0 : vertical == ETextVerticalAlign::TOP ? 1 : 0.5F};
}

} // namespace

TextLayout Typeset(const ShapedText& a_text, const TextFormat& a_format, Vec2 a_box) {
    if (!(a_format.size > 0) || a_text.clusters.empty()) return {};

    Block block = ShrinkToFit(a_text, a_format, a_box);
    const bool overflows = !block.Fits(a_box);
    if (overflows && !a_format.wrap && a_box.x > 0 && a_box.x < Unbounded) CutToWidth(a_text, a_box.x, block);
    TextLayout layout{.size = block.size,
                      .anchor = AnchorOf(a_format),
                      .fontSize = block.fontSize,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .overflows = overflows,
                      .missing = a_text.missing};
    layout.glyphs.reserve(a_text.glyphs.size());

    float bottom = block.size.y;
    for (const Line& line : block.lines) {
        const float size = line.scale * block.fontSize;
        bottom -= LineHeight * size * (line.begin == 0 ? 1 : a_format.lineSpacing);
        const float left = (block.size.x - line.width * block.fontSize) * layout.anchor.x;
        PlaceLine(a_text, line, {left, bottom + (LineHeight - CapitalHeight) / 2 * size}, layout);
    }
    return layout;
}

float HeightOfTwoLines(const ShapedText& a_text, const TextFormat& a_format) {
    const auto& clusters = a_text.clusters;
    if (clusters.size() < 2) return Unbounded;
    // A line is as tall as its largest letter, and more lines than two are taller still: the least height comes from
    // the one place of the split where the tallest letters above and below it are smallest together.
    std::vector<float> tallestBelow(clusters.size());
    float tallest = 0;
    for (size_t i = clusters.size(); i-- > 1;)
        tallestBelow[i] = tallest = std::max(tallest, a_text.StyleOf(clusters[i]).scale);
    float least = Unbounded;
    float tallestAbove = 0;
    for (size_t i = 1; i < clusters.size(); ++i) {
        tallestAbove = std::max(tallestAbove, a_text.StyleOf(clusters[i - 1]).scale);
        least = std::min(least, tallestAbove + tallestBelow[i] * a_format.lineSpacing);
    }
    return least * LineHeight * a_format.size;
}

} // namespace Platform
