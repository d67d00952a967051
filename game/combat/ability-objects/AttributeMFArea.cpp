#include "game/combat/ability-objects/EffectObjectBaseAttributesListener.h"

namespace Qelvar {

/// An area around a unit whose size follows the unit's RANGE. Its other components say what happens in it.
class AttributeMFArea final : public EffectObjectBaseAttributesListener {
public:
    void BeginPlay(Ref<Object> a_instigator) override {
        EffectObjectBaseAttributesListener::BeginPlay(a_instigator);
        JoinTeam(GetObject());
        Resize();
    }

private:
    void OnAttributeChangeEvent(Subject& /*a_subj*/, const Attribute& a_attrib,
                                const AttributeModifier& /*a_mf*/) override {
        if (a_attrib.id == EAttributes::RANGE) Resize();
    }

    void Resize() const { GetTransform().SetLocalScale(Vec3(m_rangeCoef * Value(EAttributes::RANGE))); }

    float m_rangeCoef = 1;

    AUTHORED_FIELDS(AttributeMFArea, EffectObjectBaseAttributesListener, m_rangeCoef)
};

REGISTER_COMPONENT(AttributeMFArea)

} // namespace Qelvar
