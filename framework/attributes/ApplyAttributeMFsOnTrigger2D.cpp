/*
 * Hands each stored modifier, in list order, to the attribute set of whatever enters the trigger,
 * and ignores an object without one; Init replaces the whole list and does not add to it.
 */
#include "framework/attributes/ApplyAttributeMFsOnTrigger2D.h"

#include "framework/attributes/AttributeSet.h"
#include "platform/physics/Collider.h"

namespace Corvel {

REGISTER_COMPONENT(ApplyAttributeMFsOnTrigger2D)

void ApplyAttributeMFsOnTrigger2D::Init(float a_radius, std::vector<AttributeModifier> a_mfs) {
    GetTransform().SetLocalScale(Vec3(a_radius));
    m_mfs = std::move(a_mfs);
}

void ApplyAttributeMFsOnTrigger2D::OnTriggerEnter(Collider& a_other) {
    AttributeSet* set = a_other.GetComponent<AttributeSet>();
    if (!set) return;
    for (const AttributeModifier& modifier : m_mfs) set->ApplyAttributeModifier(modifier);
}

} // namespace Corvel
