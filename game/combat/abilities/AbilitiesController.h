#pragma once

#include "game/combat/abilities/AbilityTree.h"
#include "game/combat/abilities/AbstractAbility.h"

namespace Corvel {
class EffectsController;
} // namespace Corvel

namespace Qelvar {

/// A squad unit's abilities. Picking one again adds a second instance of it.
class AbilitiesController final : public Component {
public:
    Event<const AbstractAbility&> e_onAbilityAdd;

    void BeginPlay(Subject& a_subj);
    /// Also deactivates the unit's object, as its effects controller does when it ends.
    void EndPlay();

    void ApplyAbility(std::string_view a_abilityId);
    /// Without an instigator, the unit is it.
    void ActivateEffect(std::string_view a_effectId, Object* a_instigator = nullptr);
    void OnEnemySubjectEndPlay(Subject& a_subj, Subject::EDestroyReason a_reason);

    /// Each id once, in the order in which they were first picked.
    AbilityIds GetSelectedAbilities() const;
    int AbilitiesAmount() const { return static_cast<int>(m_abilities.size()); }
    OrderedMap<std::string, int> GetAbilitiesAmount() const;

    Subject* Subj() const { return m_subj.Get(); }
    EffectsController* Effects() const;

private:
    void OnUpdate(float a_deltaTime) override;
    void ToggleSubsToSubject(bool a_on);
    void OnSomeEventEvent(Subject& a_subj, ESomeEvents a_eventId);
    void OnAttributeChangeEvent(Subject& a_subj, const Attribute& a_attrib, const AttributeModifier& a_mf);

    /// No ability adds another, so the table stays as it is meanwhile.
    template <class Visit>
    void ForEachAbility(Visit a_visit) const {
        for (const auto& [id, stack] : m_abilities)
            for (const auto& ability : stack) a_visit(*ability);
    }

    OrderedMap<std::string, std::vector<std::shared_ptr<AbstractAbility>>> m_abilities;
    std::vector<std::shared_ptr<AbstractAbility>> m_tickingAbilities;
    Ref<EffectsController> m_effects;
    Ref<Subject> m_subj;

    AUTHORED_FIELDS(AbilitiesController, Component)
};

} // namespace Qelvar
