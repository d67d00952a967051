/*
 * Keeps the instigator where derived effect objects can read it.
 */
#include "framework/effects/EffectObjectBase.h"

namespace Corvel {

REGISTER_COMPONENT(EffectObjectBase)

void EffectObjectBase::BeginPlay(Ref<Object> a_instigator) {
    m_instigator = a_instigator;
}

} // namespace Corvel
