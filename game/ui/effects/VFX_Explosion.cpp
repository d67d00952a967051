#include "game/Game.h"
#include "platform/core/Random.h"

namespace Qelvar {

/// An effect whose inactive children are variants: one of them shows, by chance, while it is enabled.
class VFX_Explosion final : public Component {
    void OnCreate() override { m_childObjects.assign(GetObject().Children().begin(), GetObject().Children().end()); }

    void OnEnable() override {
        if (m_childObjects.empty()) return;
        const Ref<Object> variant =
            m_childObjects[Random::Cosmetic().Range(0, static_cast<int>(m_childObjects.size()))];
        if (variant) variant->SetActive(true);
    }

    void OnDisable() override {
        for (Object* child : Live(m_childObjects)) child->SetActive(false);
    }

    std::vector<Ref<Object>> m_childObjects;

    AUTHORED_FIELDS(VFX_Explosion, Component)
};

REGISTER_COMPONENT(VFX_Explosion)

} // namespace Qelvar
