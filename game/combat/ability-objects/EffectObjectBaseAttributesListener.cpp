/*
 * Binds a spawned object to its instigator's Subject: BeginPlay stores it, subscribes the virtual
 * change handler and, if authored so, starts following it. Derived classes call this BeginPlay
 * before they read Value.
 */
#include "game/combat/ability-objects/EffectObjectBaseAttributesListener.h"

#include "framework/core/TeamTag.h"
#include "game/flow/props/FollowTheTarget.h"

namespace Qelvar {

REGISTER_COMPONENT(EffectObjectBaseAttributesListener)

void EffectObjectBaseAttributesListener::BeginPlay(Ref<Object> a_instigator) {
    EffectObjectBase::BeginPlay(a_instigator);
    m_subj = a_instigator ? a_instigator->GetComponent<Subject>() : nullptr;
    // Returns to the derived BeginPlay, which goes on with m_subj null and Value giving 0.
    if (!m_subj) return Log::Error("There is no subject component on instigator!");
    m_subj->e_onAttributeChange.Add(this, &EffectObjectBaseAttributesListener::OnAttributeChangeEvent);
    if (!m_initFollowComp) return;
    if (auto* follow = GetComponent<FollowTheTarget>())
        follow->Follow(&m_subj->GetTransform());
    else
        Log::Error("No follow component, but requires init follow component is true!");
}

void EffectObjectBaseAttributesListener::JoinTeam(const Object& a_object) const {
    TeamTagStatics::SetTeamTag(&a_object, m_instigator.Get());
}

} // namespace Qelvar
