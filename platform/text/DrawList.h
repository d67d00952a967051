#pragma once

#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/text/TextLayout.h"

namespace Platform {

class Sprite;

/// The way a partly filled image or shape grows. The radial ones start at twelve o'clock.
enum class EFill { NONE, LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM, CLOCKWISE, ANTICLOCKWISE };
ENUM_NAMES(EFill, NONE, LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM, CLOCKWISE, ANTICLOCKWISE)

/// What images and shapes have in common.
struct Paint {
    /// Multiplies everything, alpha included.
    Color tint{1, 1, 1, 1};
    bool grey = false;
    /// Adds light instead of covering.
    bool additive = false;
    EFill fill = EFill::NONE;
    float fillAmount = 1;
    /// Of the corners; half the shorter side or more gives a pill or a disc.
    float radius = 0;
};

/// How a sprite covers its rectangle. One with borders is sliced, any other is stretched.
struct ImagePaint : Paint {
    bool keepAspect = false;
    /// Units of the rectangle for each unit of the sprite's borders.
    float borderScale = 1;
};

/// A rounded rectangle that needs no image. Outline and lip lie inside its rectangle.
struct ShapePaint : Paint {
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The height of the darker band along the lower edge.
    float lip = 0;
    /// The lip's brightness as a share of `bottom`.
    float lipShade = 0.68F;
    /// The width over which the edge fades, for glows and shadows; 0 is crisp.
    float softness = 0;
};

/// How a text is drawn. Lengths are shares of the font size.
struct TextPaint {
    /// The most that outline and shadow come to together.
    static constexpr float Reach = 0.18F;

    /// Its alpha also fades the outline and the inline sprites.
    Color color{1, 1, 1, 1};
    Color outlineColor{0.106F, 0.129F, 0.251F, 1};
    float outline = 0.085F;
    /// How far the outline is drawn out downwards.
    float shadow = 0.07F;
    bool grey = false;
};

/// Flat things to draw over the scene, back to front, with y up. It is filled and drawn within one frame, and does
/// not keep its sprites alive. Needs no GL context.
class DrawList {
public:
    struct ImageItem {
        const Sprite* sprite;
        ImagePaint paint;
    };
    struct TextItem {
        std::shared_ptr<const TextLayout> layout;
        TextPaint paint;
    };
    struct PictureItem {
        std::string name;
        Paint paint;
    };

    /// One thing to draw, with the state it was added in.
    struct Item {
        std::variant<ShapePaint, ImageItem, TextItem, PictureItem> content;
        Rect rect;
        Mat4 transform;
        /// In normalised device coordinates.
        Rect clip;
        bool depthTest;
    };

    /// The transform for a canvas whose area `a_canvas` covers the whole target.
    static Mat4 ScreenTransform(const Rect& a_canvas);

    /// From the coordinates of the rectangles that follow to clip space: `ScreenTransform(...) * local` on the screen,
    /// `viewProjection * localToWorld` in the world.
    void SetTransform(const Mat4& a_localToClip) { m_transform = a_localToClip; }
    /// Whether the scene hides what follows, as for a sign painted on the ground. Each switch costs a draw call.
    void SetDepthTest(bool a_on) { m_depthTest = a_on; }
    /// Narrows drawing to the upright bounds that a rectangle has on the screen under the current transform.
    void PushClip(const Rect& a_rect);
    void PopClip();

    void AddShape(const Rect& a_rect, const ShapePaint& a_paint);
    void AddImage(const Sprite& a_sprite, const Rect& a_rect, const ImagePaint& a_paint = {});
    /// Aligns the layout's block in the box.
    void AddText(std::shared_ptr<const TextLayout> a_layout, const Rect& a_box, const TextPaint& a_paint = {});
    /// What the camera sees whose picture has that name.
    void AddPicture(std::string_view a_name, const Rect& a_rect, const Paint& a_paint = {});

    std::span<const Item> Items() const { return m_items; }
    /// Empties the list and resets its state, keeping its memory.
    void Clear();

private:
    Rect CurrentClip() const;
    /// Drops what lies wholly outside the clip.
    template <class Content>
    void Add(Content&& a_content, const Rect& a_rect, float a_overhang = 0);

    std::vector<Item> m_items;
    std::vector<Rect> m_clips;
    Mat4 m_transform{1};
    bool m_depthTest = false;
};

} // namespace Platform
