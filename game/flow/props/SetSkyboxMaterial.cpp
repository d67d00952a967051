#include "game/Game.h"
#include "platform/camera/Camera.h"
#include "platform/render/Skybox.h"

namespace Qelvar {

/// Puts its sky, and that sky's light, in place of the current one while it is enabled.
class SetSkyboxMaterial final : public Component {
    void OnEnable() override {
        if (!m_skyboxMaterial || !Camera::Main()) return;
        Camera::Main()->SetClear(ECameraClear::SKYBOX);
        m_prevMaterial = Skybox::Current();
        Skybox::SetCurrent(m_skyboxMaterial);
    }

    void OnDisable() override {
        if (m_prevMaterial) Skybox::SetCurrent(*m_prevMaterial);
        m_prevMaterial.reset();
    }

    Asset<Skybox> m_skyboxMaterial;
    /// Absent unless it has replaced a sky, which may have been the default, null one.
    std::optional<Asset<Skybox>> m_prevMaterial;

    AUTHORED_FIELDS(SetSkyboxMaterial, Component, m_skyboxMaterial)
};

REGISTER_COMPONENT(SetSkyboxMaterial)

} // namespace Qelvar
