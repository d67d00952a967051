/*
 * Walks each canvas's widgets depth first and writes their graphics to the draw list, so that
 * children lie over their parent. The matrix and the alpha travel down as arguments, multiplied on
 * the way. Canvases in the world are culled and sorted here, while screen canvases already come in
 * order from `Canvases`.
 */
#include "platform/ui/CanvasDrawing.h"

#include "platform/camera/Camera.h"
#include "platform/text/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

/// How far outside the picture, whose half-size is 1, the origin of a canvas in the world may lie and still be drawn.
constexpr float CullReach = 1.6F;

void DrawWidget(const Widget& a_widget, const Mat4& a_toClip, float a_alpha, DrawList& a_list) {
    // Fades multiply: a graphic of alpha 0.8 under two groups of 0.5 is drawn at 0.2. At 0 the
    // whole subtree is skipped.
    if (const CanvasGroup* group = a_widget.Group()) a_alpha *= group->Alpha();
    if (a_alpha <= 0) return;

    const Rect rect = a_widget.LocalRect();
    a_list.SetTransform(a_toClip);
    for (const Ref<Graphic>& graphic : a_widget.Graphics()) {
        const Color color = graphic->GetColor();
        if (graphic->IsEnabled() && color.a > 0) graphic->Draw(a_list, rect, color.WithAlpha(color.a * a_alpha));
    }

    // Pushed after the widget's own graphics, so only its children are clipped, and before a child
    // sets another transform, since the rectangle is in this widget's space.
    if (a_widget.Clips()) a_list.PushClip(rect);
    for (const Ref<Widget>& child : a_widget.Children())
        if (child && child->IsActiveAndEnabled()) DrawWidget(*child, a_toClip * child->LocalMatrix(), a_alpha, a_list);
    if (a_widget.Clips()) a_list.PopClip();
}

Mat4 ToWorld(const Canvas& a_canvas, const Camera& a_camera) {
    const Transform& transform = a_canvas.GetTransform();
    const Transform& facing = a_canvas.Space() == ECanvasSpace::BILLBOARD ? a_camera.GetTransform() : transform;
    const Vec3 scale = transform.WorldScale() * a_canvas.WorldScale();
    // A billboard borrows only the camera's rotation; position and scale stay its own. Columns 0
    // and 1 are the canvas's X and Y axes: at a world scale of 0.0125, 80 units span a length of
    // 1.
    Mat4 matrix = glm::mat4_cast(facing.Rotation());
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[3] = Vec4(transform.Position(), 1);
    return matrix;
}

} // namespace

void DrawWorldCanvases(const Camera& a_camera, DrawList& a_list) {
    struct Seen {
        const Canvas* canvas;
        float depth;
        size_t age;
    };
    const Mat4 viewProjection = a_camera.ProjectionMatrix() * a_camera.ViewMatrix();
    std::vector<Seen> seen;
    for (const Canvas* canvas : EngineState<Canvases>().InWorld()) {
        if (!a_camera.Films(canvas->GetObject())) continue;
        const Vec4 origin = viewProjection * Vec4(canvas->GetTransform().Position(), 1);
        // Comparing against w saves the division and also rejects an origin whose w is zero or
        // less. With w = 10, x and y may reach just under 16.
        if (std::max(std::abs(origin.x), std::abs(origin.y)) < CullReach * origin.w)
            seen.push_back({canvas, origin.z, seen.size()});
    }
    // The negated depth puts larger ones first. The age settles ties in the order of the list, as
    // this sort is not stable.
    std::ranges::sort(seen, {},
                      [](const Seen& a_seen) { return std::tuple(a_seen.canvas->Order(), -a_seen.depth, a_seen.age); });

    for (const auto& [canvas, depth, age] : seen) {
        a_list.SetDepthTest(canvas->DepthTested());
        DrawWidget(canvas->Root(), viewProjection * ToWorld(*canvas, a_camera), 1, a_list);
    }
    // Otherwise the last canvas's setting would carry over to what is added next.
    a_list.SetDepthTest(false);
}

void DrawScreenCanvases(DrawList& a_list) {
    for (const Canvas* canvas : EngineState<Canvases>().OnScreen()) {
        // The origin is the centre, so 1080 x 1920 runs from (-540, -960) to (540, 960).
        const Vec2 half = canvas->Size() * 0.5F;
        DrawWidget(canvas->Root(), DrawList::ScreenTransform({-half, half}), 1, a_list);
    }
}

} // namespace Platform
