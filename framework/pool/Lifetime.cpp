/*
 * Adds up update time while `lifetime` is above 0 and passes the object to `CustomDestroy` once it
 * is reached.
 */
#include "framework/pool/Lifetime.h"

#include "framework/core/CustomDestroy.h"

namespace Corvel {

REGISTER_COMPONENT(Lifetime)

void Lifetime::OnUpdate(float a_deltaTime) {
    if (lifetime <= 0) return;
    m_timer += a_deltaTime;
    if (m_timer < lifetime) return;
    m_timer = 0;
    ExtensionMethods::CustomDestroy(&GetObject());
}

} // namespace Corvel
