#pragma once

#include "game/Game.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"

namespace Qelvar {

/// A pointer that sits at the screen's edge towards something out of view. Its parent must cover the canvas.
class UIWorldObjectHintImage final : public Component {
public:
    /// The id of the quest point that it follows.
    std::string objectOfInterestId;

    void BeginPlay(Canvas* a_canvas, Camera* a_camera);
    void EndPlay() { GetObject().SetActive(false); }
    /// Null hides it.
    void Refresh(Transform* a_objectOfInterest);

private:
    void OnLateUpdate(float a_deltaTime) override;

    /// Shown while the target is outside the margins.
    Ref<Object> m_image;
    /// Left, right, bottom and top, in canvas units.
    Vec4 m_margins{0};
    Ref<Canvas> m_canvas;
    Ref<Camera> m_camera;
    Ref<Transform> m_objectOfInterest;

    AUTHORED_FIELDS(UIWorldObjectHintImage, Component, objectOfInterestId, m_image, m_margins)
};

} // namespace Qelvar
