#pragma once

#include "game/Game.h"

namespace Platform {
class ParticleSystem;
} // namespace Platform

namespace Qelvar {

/// An effect that takes its colour from whoever plays it.
class VFXColored final : public Component {
public:
    void SetColor(Color a_color);

private:
    Ref<ParticleSystem> m_system;

    AUTHORED_FIELDS(VFXColored, Component, m_system)
};

} // namespace Qelvar
