#pragma once

#include "platform/camera/VirtualCamera.h"

namespace Platform {

/// Puts the camera on its object at the foremost virtual camera, and glides over when another one takes the lead.
class CameraDirector final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void Direct();
    void SwitchTo(VirtualCamera& a_camera);

    float m_blendTime = 0.8F; ///< Seconds of scaled time.

    Ref<VirtualCamera> m_live;
    std::optional<CameraView> m_shown;
    std::optional<CameraView> m_blendFrom;
    float m_blendElapsed = 0;

    AUTHORED_FIELDS(CameraDirector, Component, m_blendTime)
};

} // namespace Platform
