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
    return LayOutText(m_text, Format(), GetWidget().Size());
}

bool Label::IsOneLine() const {
    return !m_wrap || GetWidget().Size().y < 2 * LineHeight * m_fontSize;
}

void Label::Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const {
    if (m_text.empty()) return;
    TextPaint paint{.color = a_color, .grey = IsGrey()};
    if (!m_outlined) paint.outline = paint.shadow = 0;
    auto layout = LayOutText(m_text, Format(), a_rect.Size());
    // A translation too long for a button or a counter is drawn cut off; the game goes on.
    if (layout->overflows && a_rect.Size().x > 0 && IsOneLine() && m_toldTooLong != m_text) {
        m_toldTooLong = m_text;
        Log::Warning("{}: \"{}\" is too long for its line even at size {}", GetObject().Path(), m_text,
                     layout->fontSize);
    }
    a_list.AddText(std::move(layout), a_rect, paint);
}

std::optional<float> Label::ContentLength(int a_axis, float a_width) const {
    if (m_text.empty()) return 0;
    const Vec2 box(a_axis == 0 ? Unbounded : a_width, Unbounded);
    // The spare unit keeps rounding from wrapping a text in the very box that was made for it.
    return std::ceil(LayOutText(m_text, Format(), box)->size[a_axis]) + 1;
}

TextFormat Label::Format() const {
    return {.size = m_fontSize,
            .minSize = std::min(m_minFontSize, m_fontSize),
            .wrap = m_wrap,
            .align = m_align,
            .verticalAlign = m_verticalAlign};
}

} // namespace Platform
