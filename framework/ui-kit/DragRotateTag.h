#pragma once

#include "framework/Framework.h"
#include "platform/camera/Camera.h"
#include "platform/ui/PointerHandler.h"

#include <functional>
#include <optional>

namespace Corvel {

/// A touch area that turns a model as it is dragged sideways and lets it spin out after release.
class DragRotateTag final : public Component, public PointerHandler {
public:
    void SetHeroVisual(Ref<Object> a_heroVisual);

    void OnPointerDown(const Pointer& a_pointer) override;
    void OnPointerMove(const Pointer& a_pointer) override;
    void OnPointerUp(const Pointer& a_pointer) override;

    /// Drags that follow each other quickly have added up to `FastRotationThreshold`.
    Event<> EventOnFastRotation;
    /// A tap: a press on the model that never became a drag.
    std::function<void()> OnPointerUpEvent;

private:
    void OnCreate() override;
    void OnUpdate(float a_deltaTime) override;

    bool HitsHeroVisual() const;
    Vec3 PointerInWorld() const;
    void FollowPointer();
    void CheckForDrag(float a_sqrTravel);

    Ref<Camera> Cam;
    Ref<Object> HeroVisual;
    Vec3 RotationAxis{0, 1, 0};
    /// Any press on the area counts, and not only one whose ray meets the model.
    bool bUseCanvasRaycater = false;
    /// The squared distance in the world at which a press becomes a drag.
    float ROTATE_THRESHOLD = 1;
    float RotationSpeed = 10;
    float FastRotationThreshold = 3500;

    Vec2 m_pointer{0};
    std::optional<Vec3> PrevMousePos;
    Vec3 DeltaPos{0};
    Vec3 ClickPos{0};
    bool bRaycastHit = false;
    bool bMoved = false;
    bool bPointerDown = false;
    float CummulativeDeltaPosX = 0;
    double LastRotationTime = 0;

    AUTHORED_FIELDS(DragRotateTag, Component, HeroVisual, RotationAxis, bUseCanvasRaycater, ROTATE_THRESHOLD,
                    RotationSpeed, FastRotationThreshold)
};

} // namespace Corvel
