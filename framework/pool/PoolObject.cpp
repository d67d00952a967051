/*
 * Times one stay outside the pool: enabling stamps the object and restarts its timer, and updates
 * send it back through `PoolDestroy` once `lifetime` has passed.
 */
#include "framework/pool/PoolObject.h"

#include "framework/pool/PoolExtensionMethods.h"

namespace Corvel {

REGISTER_COMPONENT(PoolObject)

std::string PoolObject::ToString() const {
    return fmt::format("{0} {1} Time: {2}", poolTag, poolId, activationTime);
}

void PoolObject::OnEnable() {
    // `GOPool::ReuseNewest` compares these stamps to find the newest object.
    activationTime = static_cast<float>(Time::SinceSceneLoad());
    m_timer = 0;
}

void PoolObject::OnUpdate(float a_deltaTime) {
    if (lifetime <= 0) return;
    m_timer += a_deltaTime;
    if (m_timer < lifetime) return;
    m_timer = 0;
    PoolExtensionMethods::PoolDestroy(&GetObject());
}

} // namespace Corvel
