/*
 * Hands a colour to the particle system as its start colour, if one is set.
 */
#include "game/ui/effects/VFXColored.h"

#include "platform/particles/ParticleSystem.h"

namespace Qelvar {

REGISTER_COMPONENT(VFXColored)

void VFXColored::SetColor(Color a_color) {
    if (m_system) m_system->SetStartColor(a_color);
}

} // namespace Qelvar
