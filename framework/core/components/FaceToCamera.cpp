#include "framework/core/components/FaceToCamera.h"

#include "platform/camera/Camera.h"

namespace Corvel {

REGISTER_COMPONENT(FaceToCamera)

void FaceToCamera::OnEnable() {
    FaceToMe = Camera::Main();
}

void FaceToCamera::OnLateUpdate(float /*a_deltaTime*/) {
    // The camera may come later in the scene than this object.
    if (!FaceToMe) FaceToMe = Camera::Main();
    if (FaceToMe) GetTransform().SetRotation(FaceToMe->GetTransform().Rotation());
}

} // namespace Corvel
