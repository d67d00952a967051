/*
 * Links a fiber into its owner's list, newest first, and unlinks it again before its coroutine is
 * destroyed.
 */
#include "platform/core/Fiber.h"

#include "platform/core/TaskOwner.h"

namespace Platform {

Fiber::Fiber(std::coroutine_handle<> a_root, TaskOwner& a_owner, bool a_isRoutine)
    : m_root(a_root), m_suspended(a_root), m_owner(&a_owner), m_older(std::exchange(a_owner.m_newestFiber, this)),
      m_isRoutine(a_isRoutine) {
    if (m_older) m_older->m_newer = this;
}

Fiber::~Fiber() {
    Disown();
    m_root.destroy();
}

void Fiber::Disown() {
    // The destructor calls this too, so a fiber disowned earlier must pass through unchanged.
    if (!m_owner) return;
    (m_newer ? m_newer->m_older : m_owner->m_newestFiber) = m_older;
    if (m_older) m_older->m_newer = m_newer;
    m_owner = nullptr;
    Retire();
}

} // namespace Platform
