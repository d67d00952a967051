#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Base of the objects that effects spawn.
class EffectObjectBase : public Component {
public:
    /// The instigator may be gone by the time the object has loaded.
    virtual void BeginPlay(Ref<Object> a_instigator);

protected:
    Ref<Object> m_instigator;

    AUTHORED_FIELDS(EffectObjectBase, Component)
};

} // namespace Corvel
