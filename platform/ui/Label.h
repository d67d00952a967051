#pragma once

#include "platform/text/DrawList.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <string>

namespace Platform {

/// Rich text with inline sprites. It wraps in its rectangle, and shrinks as far as `m_minFontSize` to fit it. A label
/// meant for one line is set on one line, however it is told to wrap; one that is too long for it even at the smallest
/// size is cut off and told once.
class Label final : public Graphic {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string_view a_text);
    void SetFontSize(float a_size);

    /// The text as it is set in the rectangle.
    std::shared_ptr<const TextLayout> Typeset() const;
    /// It is meant to be read on one line: it does not wrap, or its rectangle is too low for two lines of its text at
    /// its size. The height of a rectangle that fits its text counts for nothing.
    bool IsOneLine() const;

    void Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const override;
    std::optional<float> ContentLength(int a_axis, float a_width) const override;

private:
    void OnLaidOut() override;

    bool IsOneLineIn(Vec2 a_size) const;
    std::shared_ptr<const TextLayout> TypesetIn(Vec2 a_size) const;
    /// As it is set up: wrapping when it is told to, whatever its rectangle.
    TextFormat Format() const;

    std::string m_text;
    float m_fontSize = 48;
    float m_minFontSize = 30;
    bool m_wrap = true;
    ETextAlign m_align = ETextAlign::CENTER;
    ETextVerticalAlign m_verticalAlign = ETextVerticalAlign::MIDDLE;
    /// False gives bare letters, for dark text on a light ground.
    bool m_outlined = true;
    /// The last text that was too long for its line, which has been told once.
    std::string m_toldTooLong;

    AUTHORED_FIELDS(Label, Graphic, m_text, m_fontSize, m_minFontSize, m_wrap, m_align, m_verticalAlign, m_outlined)
};

} // namespace Platform
