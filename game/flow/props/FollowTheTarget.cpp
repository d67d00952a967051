/*
 * Sets the position in the late update, and leaves it alone without a target.
 */
#include "game/flow/props/FollowTheTarget.h"

namespace Qelvar {

REGISTER_COMPONENT(FollowTheTarget)

void FollowTheTarget::OnLateUpdate(float /*a_deltaTime*/) {
    if (m_aim) GetTransform().SetPosition(m_aim->Position() + m_followOffset);
}

} // namespace Qelvar
