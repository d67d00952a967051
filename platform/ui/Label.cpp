/*
 * Lays its text out anew for each size it is asked about and stores no layout. Drawing, `Typeset`
 * and the length check share `TypesetIn`, so they agree on wrapping and shrinking. The setters
 * report a change only when the value differs.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Widget.h"

namespace Platform {

REGISTER_COMPONENT(Label)

void Label::SetText(std::string_view a_text) {
    if (m_text == a_text) return;
    m_text = a_text;
    ContentChanged();
}

void Label::SetFontSize(float a_size) {
    if (std::exchange(m_fontSize, a_size) != a_size) ContentChanged();
}

std::shared_ptr<const TextLayout> Label::Typeset() const {
    return TypesetIn(GetWidget().Size());
}

bool Label::IsOneLine() const {
    return IsOneLineIn(GetWidget().Size());
}

void Label::Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const {
    if (m_text.empty()) return;
    TextPaint paint{.color = a_color, .grey = IsGrey()};
    if (!m_outlined) paint.outline = paint.shadow = 0;
    a_list.AddText(TypesetIn(a_rect.Size()), a_rect, paint);
}

std::optional<float> Label::ContentLength(int a_axis, float a_width) const {
    if (m_text.empty()) return 0;
    // The width is measured without bounds, the height within the width already given. A measured
    // 57.3 is returned as 59: rounded up to 58, plus the spare unit.
    const Vec2 box(a_axis == 0 ? Unbounded : a_width, Unbounded);
    // The spare unit keeps rounding from wrapping a text in the very box that was made for it.
    return std::ceil(LayOutText(m_text, Format(), box)->size[a_axis]) + 1;
}

void Label::OnLaidOut() {
    const Vec2 size = GetWidget().LocalRect().Size();
    // `m_toldTooLong` keeps the last text warned about, so a label that is laid out repeatedly
    // does not repeat its warning.
    if (m_text.empty() || !(size.x > 0) || m_toldTooLong == m_text || !IsOneLineIn(size)) return;
    // A translation too long for a button or a counter is drawn cut off; the game goes on.
    const std::shared_ptr<const TextLayout> layout = TypesetIn(size);
    if (!layout->overflows) return;
    m_toldTooLong = m_text;
    Log::Warning("{}: \"{}\" is too long for its line even at size {}", GetObject().Path(), m_text, layout->fontSize);
}

bool Label::IsOneLineIn(Vec2 a_size) const {
    if (!m_wrap) return true;
    // A height that fits the content follows from the number of lines and so cannot limit it. A
    // fixed height does: below that of two lines, the text stays on one.
    return !GetWidget().Fits(1) && a_size.y < HeightOfTwoLines(m_text, Format());
}

std::shared_ptr<const TextLayout> Label::TypesetIn(Vec2 a_size) const {
    TextFormat format = Format();
    if (IsOneLineIn(a_size)) format.wrap = false;
    return LayOutText(m_text, format, a_size);
}

TextFormat Label::Format() const {
    // The smaller of the two sizes is the minimum, so a font size of 16 with a minimum of 20 gives
    // 16 for both.
    return {.size = m_fontSize,
            .minSize = std::min(m_minFontSize, m_fontSize),
            .wrap = m_wrap,
            .align = m_align,
            .verticalAlign = m_verticalAlign};
}

} // namespace Platform
