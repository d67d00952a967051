#pragma once

#include "platform/scene/Object.h"

namespace Platform {

/// The transform or component that a tween belongs to.
class TweenTarget {
public:
    TweenTarget(Transform& a_transform) : m_part(&a_transform), m_object(&a_transform.GetObject()) {}
    TweenTarget(Component& a_component) : m_part(&a_component), m_object(&a_component.GetObject()) {}

    Ref<Tracked> Part() const { return m_part; }
    bool IsAlive() const { return m_part && !m_object->IsDestroyed(); }
    bool IsInterface() const { return m_part && m_object->IsInterface(); }

private:
    Ref<Tracked> m_part;
    const Object* m_object; ///< Good for as long as the part is there.
};

} // namespace Platform
