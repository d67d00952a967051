#pragma once

#include "framework/attributes/AttributeModifier.h"

namespace Platform {
class CircleCollider;
}

namespace Corvel {

/// Applies its modifiers to the attributes of whatever enters its trigger.
class ApplyAttributeMFsOnTrigger2D final : public Component {
public:
    Ref<CircleCollider> MyCollider;

    /// The radius becomes the object's scale.
    void Init(float a_radius, std::vector<AttributeModifier> a_mfs);
    void Init(float a_radius, const AttributeModifier& a_mf) { Init(a_radius, std::vector{a_mf}); }

private:
    void OnTriggerEnter(Collider& a_other) override;

    std::vector<AttributeModifier> m_mfs;

    AUTHORED_FIELDS(ApplyAttributeMFsOnTrigger2D, Component, MyCollider, m_mfs)
};

} // namespace Corvel
