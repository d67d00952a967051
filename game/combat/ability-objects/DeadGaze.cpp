/*
 * Turns two attributes of the unit into settings of two other components: melee damage becomes the
 * health modifier that m_attributeMf applies, and RANGE becomes the radius of m_collider.
 * BeginPlay sets both, and attribute changes refresh them one at a time. The rounds themselves run
 * in m_attributeMf, whose e_onApply comes back here to play the visual effect.
 */
#include "game/combat/ability-objects/ApplyAttributeMFOverTimeTrigger.h"
#include "game/combat/ability-objects/EffectObjectBaseAttributesListener.h"
#include "game/flow/statics/Spawning.h"
#include "platform/physics/Collider.h"

namespace Qelvar {

/// An aura that takes a share of its unit's melee damage from every enemy within the unit's RANGE.
class DeadGaze final : public EffectObjectBaseAttributesListener {
public:
    void BeginPlay(Ref<Object> a_instigator) override {
        // Must come first: it sets the m_subj that Value reads, and without it both settings would
        // start at 0.
        EffectObjectBaseAttributesListener::BeginPlay(a_instigator);
        RefreshDamage(m_meleeDamagePercent * Value(EAttributes::DAMAGE_MELEE));
        RefreshRange(Value(EAttributes::RANGE));
        // The applier picks enemies by the team tag on its own object, so that object needs the
        // unit's side.
        if (m_attributeMf) JoinTeam(m_attributeMf->GetObject());
    }

private:
    void OnEnable() override { ToggleSubsToTrigger(true); }
    void OnDisable() override { ToggleSubsToTrigger(false); }

    void ToggleSubsToTrigger(bool a_on) {
        if (m_attributeMf) m_attributeMf->e_onApply.Toggle(a_on, this, &DeadGaze::OnApply);
    }

    void OnApply() { QelvarStatics::PlayVFXByAddress(Constants::VFX::DEAD_GAZE, GetTransform(), &GetObject()); }

    void OnAttributeChangeEvent(Subject& /*a_subj*/, const Attribute& a_attrib,
                                const AttributeModifier& /*a_mf*/) override {
        if (a_attrib.id == EAttributes::RANGE) RefreshRange(a_attrib.currentValue);
        if (a_attrib.id == EAttributes::DAMAGE_MELEE) RefreshDamage(m_meleeDamagePercent * a_attrib.currentValue);
    }

    void RefreshDamage(float a_newDamage) const {
        // The sign is turned here, so callers pass a positive amount: melee damage 50 at a share
        // of 0.2 arrives as 10 and is applied as -10 health.
        if (m_attributeMf)
            m_attributeMf->SetAttributeModifier(
                {EAttributes::HEALTH, EModifierType::ADD, -a_newDamage, EPayloadFlags::CLAMP | EPayloadFlags::MELEE});
    }

    void RefreshRange(float a_newRange) const {
        if (m_collider) m_collider->SetRadius(a_newRange);
    }

    float m_meleeDamagePercent = 0.2F;
    Ref<ApplyAttributeMFOverTimeTrigger> m_attributeMf;
    Ref<CircleCollider> m_collider;

    AUTHORED_FIELDS(DeadGaze, EffectObjectBaseAttributesListener, m_meleeDamagePercent, m_attributeMf, m_collider)
};

REGISTER_COMPONENT(DeadGaze)

} // namespace Qelvar
