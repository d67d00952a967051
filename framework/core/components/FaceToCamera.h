#pragma once

#include "framework/Framework.h"

namespace Platform {
class Camera;
}

namespace Corvel {

/// A billboard: its object faces the same way as the main camera.
class FaceToCamera final : public Component {
public:
    Ref<Camera> FaceToMe;

private:
    void OnEnable() override;
    void OnLateUpdate(float a_deltaTime) override;

    AUTHORED_FIELDS(FaceToCamera, Component)
};

} // namespace Corvel
