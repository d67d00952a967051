#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace Platform {

class DrawList;
class Widget;

/// Something drawn in a widget's rectangle. An object's graphics are drawn in the order of its components, and before
/// its children. A graphic takes no presses by itself.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    void SetAlpha(float a_alpha) { m_color.a = a_alpha; }
    Tween Fade(float a_to, float a_seconds);

    /// Drawn without its colours, as for something locked.
    bool IsGrey() const { return m_grey; }
    void SetGrey(bool a_grey) { m_grey = a_grey; }

    Widget& GetWidget() const;

    /// `a_color` is its own colour with the fades of the groups above it.
    virtual void Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const = 0;
    /// The length that a widget which fits its content gets along an axis; nothing when any will do.
    virtual std::optional<float> ContentLength(int /*a_axis*/, float /*a_width*/) const { return std::nullopt; }

protected:
    void OnCreate() override;
    /// To be called when what it shows has changed, and so perhaps `ContentLength`.
    void ContentChanged();
    /// Once its widget has been laid out, and at the end of a frame in which its content changed.
    virtual void OnLaidOut() {}

private:
    friend class Canvases;
    friend class Widget;

    Color m_color;
    bool m_grey = false;

    AUTHORED_FIELDS(Graphic, Component, m_color, m_grey)
};

} // namespace Platform
