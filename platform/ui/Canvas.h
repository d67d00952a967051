#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class Widget;

/// Where a canvas is: over the screen, in the world turned to the camera, or in the world as its transform lies.
enum class ECanvasSpace { SCREEN, BILLBOARD, WORLD };
ENUM_NAMES(ECanvasSpace, SCREEN, BILLBOARD, WORLD)

/// The root of a tree of widgets. A canvas under another is a root of its own.
///
/// A screen canvas covers the screen and is scaled so that `DesignSize` just fits: it is never narrower or lower than
/// that. Its origin is the screen's centre. Any other takes its size from its widget, and takes no input.
class Canvas final : public Component {
public:
    static constexpr Vec2 DesignSize{1080, 1920};

    /// Of every screen canvas.
    static float PixelsPerUnit();
    static Vec2 ScreenToCanvas(Vec2 a_pixel);
    static Vec2 CanvasToScreen(Vec2 a_point);

    Vec2 Size() const;
    ECanvasSpace Space() const { return m_space; }
    /// Higher is drawn later and pressed first; equal canvases lie in the order in which they were enabled.
    int Order() const { return m_order; }
    /// The length of a canvas unit in the world, before the transform's scale.
    float WorldScale() const { return m_worldScale; }
    /// Whether the scene can hide it, as it should a sign painted on the ground.
    bool DepthTested() const { return m_depthTested; }
    Widget& Root() const;

    /// Sizes or positions have changed.
    void InvalidateLayout();
    /// Widgets have come, gone or changed places.
    void InvalidateTree();
    /// Lays it out if it was invalidated.
    void Settle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ECanvasSpace m_space = ECanvasSpace::SCREEN;
    int m_order = 0;
    float m_worldScale = 0.0125F;
    bool m_depthTested = false;

    mutable Ref<Widget> m_root;
    bool m_layoutStale = false;
    bool m_treeStale = false;

    AUTHORED_FIELDS(Canvas, Component, m_space, m_order, m_worldScale, m_depthTested)
};

} // namespace Platform
