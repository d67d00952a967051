/*
 * Hands each pickup that enters a unit's trigger circle to Pickup, with the mode's store and this
 * transform as the target of the flight. The setup waits until the subject is initialized, because
 * it reads the subject's attributes; from then on the circle's radius follows PICKUP_RADIUS.
 */
#include "game/combat/subjects/Subject.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/pickups/PickupItem.h"
#include "platform/physics/Collider.h"

namespace Qelvar {

/// The circle with which a unit collects pickups into the mode store. PICKUP_RADIUS sets its size.
class PickupTrigger final : public Component {
    void OnStart() override {
        if (!m_subject) return;
        if (m_subject->Initialized())
            SetUp(*m_subject);
        else
            m_subject->e_onBeginPlay.Add(this, &PickupTrigger::SetUp);
    }

    void SetUp(Subject& a_subject) {
        // Makes the setup a one-time matter, so that a second e_onBeginPlay does not add the
        // attribute handler again.
        a_subject.e_onBeginPlay.Remove(this, &PickupTrigger::SetUp);
        if (AttributeSet* attributes = a_subject.Attributes()) {
            // The event reports only later changes, so the present value is applied by calling the
            // handler directly; the handler ignores the modifier.
            OnAttributeChangeEvent(attributes->GetAttribute(EAttributes::PICKUP_RADIUS), {});
            attributes->e_onAttributeChange.Add(this, &PickupTrigger::OnAttributeChangeEvent);
        }
        m_gameModeStore = GameMode::Exist() ? GameMode::I().Store : nullptr;
        if (!m_gameModeStore) Log::Error("Something went wrong here! Please fix it!");
    }

    void OnAttributeChangeEvent(const Attribute& a_attrib, const AttributeModifier& /*a_mf*/) {
        if (a_attrib.id == EAttributes::PICKUP_RADIUS && m_collider) m_collider->SetRadius(a_attrib.currentValue);
    }

    void OnTriggerEnter(Collider& a_other) override {
        // The circle may touch the same pickup again, or another unit's circle may; Pickup itself
        // ignores repeats.
        if (auto* pickup = a_other.GetComponent<PickupItem>()) pickup->Pickup(m_gameModeStore, GetTransform());
    }

    Ref<CircleCollider> m_collider;
    Ref<Subject> m_subject;
    ItemStorePtr m_gameModeStore;

    AUTHORED_FIELDS(PickupTrigger, Component, m_collider, m_subject)
};

REGISTER_COMPONENT(PickupTrigger)

} // namespace Qelvar
