/*
 * Pins a pointer inside the canvas margins, towards a target in the world. Refresh sets the target
 * and OnLateUpdate projects it onto the canvas, clamps the result and shows the image only if
 * clamping moved it.
 */
#include "game/ui/hud/hints/UIWorldObjectHintImage.h"

#include "game/flow/statics/Presentation.h"
#include "platform/ui/Widget.h"

namespace Qelvar {

REGISTER_COMPONENT(UIWorldObjectHintImage)

void UIWorldObjectHintImage::BeginPlay(Canvas* a_canvas, Camera* a_camera) {
    m_canvas = a_canvas;
    m_camera = a_camera;
    GetObject().SetActive(false);
}

void UIWorldObjectHintImage::Refresh(Transform* a_objectOfInterest) {
    m_objectOfInterest = a_objectOfInterest;
    GetObject().SetActive(a_objectOfInterest != nullptr);
}

void UIWorldObjectHintImage::OnLateUpdate(float /*a_deltaTime*/) {
    if (!m_objectOfInterest || !m_canvas || !m_camera) return m_image->SetActive(false);
    // Read every frame, because a window can be resized.
    const Vec2 canvasSize = m_canvas->Size();
    // Measured from the canvas centre: 1920 by 1080 with margins of 50 gives (-910, -490) to (910,
    // 490).
    const Rect screenBounds{Vec2(m_margins.x, m_margins.z) - canvasSize / 2.0F,
                            canvasSize / 2.0F - Vec2(m_margins.y, m_margins.w)};

    const Vec2 position =
        QelvarStatics::WorldToCanvasPosition(*m_canvas, m_objectOfInterest->Position(), m_camera.Get());
    const Vec2 pinned = glm::clamp(position, screenBounds.min, screenBounds.max);
    Widget::Of(GetObject()).SetAnchoredPosition(pinned);
    // Clamping returns a point inside the bounds unchanged, so exact comparison works: (1200, 100)
    // is pinned to (910, 100) and shown, while (300, 100) stays and is hidden.
    m_image->SetActive(pinned != position);
}

} // namespace Qelvar
