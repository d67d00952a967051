#pragma once

#include "framework/effects/EffectObjectBase.h"
#include "game/combat/subjects/Subject.h"

namespace Qelvar {

/// The base of the objects that an effect spawns for a unit, and that keep up with the unit's attributes.
class EffectObjectBaseAttributesListener : public EffectObjectBase {
public:
    void BeginPlay(Ref<Object> a_instigator) override;

protected:
    virtual void OnAttributeChangeEvent(Subject& /*a_subj*/, const Attribute& /*a_attrib*/,
                                        const AttributeModifier& /*a_mf*/) {}

    /// The unit's; 0 without one.
    float Value(EAttributes a_id) const { return m_subj ? m_subj->Value(a_id) : 0; }
    /// Puts that object on the unit's side.
    void JoinTeam(const Object& a_object) const;

    Ref<Subject> m_subj;

private:
    /// Its `FollowTheTarget` is to follow the unit.
    bool m_initFollowComp = false;

    AUTHORED_FIELDS(EffectObjectBaseAttributesListener, EffectObjectBase, m_initFollowComp)
};

} // namespace Qelvar
