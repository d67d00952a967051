#include "game/Game.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"

namespace Qelvar {

/// A bubble that shows another of its faces, by chance, each time it is enabled.
class VFXEmoji final : public Component {
    void OnEnable() override {
        if (!m_system || m_setRandomOnEnable.empty()) return;
        m_system->SetTexture(
            m_setRandomOnEnable[Random::Cosmetic().Range(0, static_cast<int>(m_setRandomOnEnable.size()))]);
    }

    /// Addresses of sprites.
    std::vector<std::string> m_setRandomOnEnable;
    Ref<ParticleSystem> m_system;

    AUTHORED_FIELDS(VFXEmoji, Component, m_setRandomOnEnable, m_system)
};

REGISTER_COMPONENT(VFXEmoji)

} // namespace Qelvar
