/*
 * Places the saws evenly on a circle as children of this object, then gives each child the unit's
 * team and melee damage. The children are the only record of the saws, so a change of DAMAGE_MELEE
 * walks them again. Their number is taken once, in BeginPlay.
 */
#include "game/combat/ability-objects/EffectObjectBaseAttributesListener.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/combat/subjects/DeltaHealth.h"
#include "game/flow/modes/GameMode.h"

namespace Qelvar {

/// A circle of saws, one for each member of the squad, that cut with the unit's melee damage. Its template turns it.
class SawBlades final : public EffectObjectBaseAttributesListener {
public:
    void BeginPlay(Ref<Object> a_instigator) override {
        EffectObjectBaseAttributesListener::BeginPlay(a_instigator);
        // Without a template the count is 0, and the loop that divides by it does not run.
        const int count = m_sawPrefab ? GetSawAmount() : 0;
        for (int i = 0; i < count; ++i) {
            // With 4 saws and a radius of 5 the places are (5, 0), (0, 5), (-5, 0) and (0, -5).
            const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
            const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * m_rotationRadius;
            m_sawPrefab->Instantiate({.parent = &GetObject(), .position = GetTransform().ToWorld({place, -1.25F})});
        }
        // Only after the loop, as it reaches the saws through Children().
        RefreshDamage();
    }

private:
    static int GetSawAmount() { return GameMode::Initialized() ? GameMode::I().PController->Squad()->Size() : 1; }

    void OnAttributeChangeEvent(Subject& /*a_subj*/, const Attribute& a_attrib,
                                const AttributeModifier& /*a_mf*/) override {
        if (a_attrib.id == EAttributes::DAMAGE_MELEE) RefreshDamage();
    }

    void RefreshDamage() const {
        for (const Object* saw : GetObject().Children()) {
            JoinTeam(*saw);
            if (auto* trigger = saw->GetComponent<DeltaHealth>()) trigger->delta = -Value(EAttributes::DAMAGE_MELEE);
        }
    }

    Asset<Template> m_sawPrefab;
    float m_rotationRadius = 5;

    AUTHORED_FIELDS(SawBlades, EffectObjectBaseAttributesListener, m_sawPrefab, m_rotationRadius)
};

REGISTER_COMPONENT(SawBlades)

} // namespace Qelvar
