/*
 * Holds a unit's abilities and forwards to them the unit's attribute changes, its events, the
 * deaths of enemies and the passing of time. BeginPlay must come first, since without a subject no
 * ability can be added or ticked. Each instance sits in a stack under its id, and one with a
 * cooldown is also in the ticking list, which shares its ownership.
 */
#include "game/combat/abilities/AbilitiesController.h"

#include "framework/effects/EffectsController.h"
#include "game/flow/config/QelvarConfigs.h"

namespace Qelvar {

REGISTER_COMPONENT(AbilitiesController)

void AbilitiesController::BeginPlay(Subject& a_subj) {
    m_subj = &a_subj;
    m_effects = GetComponent<EffectsController>();
    // Effects start before the subscription below, so attribute changes that their start causes do
    // not reach the abilities. The effects controller is optional.
    if (m_effects) m_effects->BeginPlay(QelvarConfigs::I()->effects, {a_subj.Attributes()});
    ToggleSubsToSubject(true);
}

void AbilitiesController::EndPlay() {
    // Unsubscribing first keeps changes made while the effects end away from the abilities.
    ToggleSubsToSubject(false);
    if (m_effects) m_effects->EndPlay();
}

EffectsController* AbilitiesController::Effects() const {
    return m_effects.Get();
}

void AbilitiesController::ApplyAbility(std::string_view a_abilityId) {
    const std::shared_ptr<AbstractAbility> ability =
        m_subj ? AbilitiesStatics::Implementation(a_abilityId, *this) : nullptr;
    if (!ability) return;
    // The instance is in the table before OnAdd and the two notifications, so ForEachAbility
    // already includes it if one of them leads back to this controller.
    m_abilities[std::string(a_abilityId)].push_back(ability);
    if (ability->Data().cooldown > 0) m_tickingAbilities.push_back(ability);
    ability->OnAdd(*m_subj);
    e_onAbilityAdd.Raise(*ability);
    m_subj->SomeEventHappen(ESomeEvents::NEW_ABILITY);
}

void AbilitiesController::ActivateEffect(std::string_view a_effectId, Object* a_instigator) {
    if (m_effects) m_effects->ActivateEffect(a_instigator ? a_instigator : &GetObject(), a_effectId);
}

AbilityIds AbilitiesController::GetSelectedAbilities() const {
    AbilityIds ids;
    for (const auto& [id, stack] : m_abilities) ids.push_back(id);
    return ids;
}

// Counts instances for each id: after picking A twice and B once it gives A 2 and B 1, while
// AbilitiesAmount gives 2, the number of different ids.
OrderedMap<std::string, int> AbilitiesController::GetAbilitiesAmount() const {
    OrderedMap<std::string, int> amounts;
    for (const auto& [id, stack] : m_abilities) amounts.emplace(id, static_cast<int>(stack.size()));
    return amounts;
}

void AbilitiesController::OnUpdate(float a_deltaTime) {
    if (!m_subj) return;
    for (const auto& ability : m_tickingAbilities) {
        ability->Tick(a_deltaTime);
        // The remaining time starts at 0, so a new instance elapses on its first update.
        // OnCooldownElapsed has to set it again, or it would fire on each update. With a cooldown
        // of 2 and steps of 0.5, the next firing comes four updates later.
        if (ability->RemainedCooldown <= 0) ability->OnCooldownElapsed(*m_subj);
    }
}

void AbilitiesController::ToggleSubsToSubject(bool a_on) {
    // Nothing to do before BeginPlay, or once the subject no longer exists.
    if (!m_subj) return;
    m_subj->e_onAttributeChange.Toggle(a_on, this, &AbilitiesController::OnAttributeChangeEvent);
    m_subj->e_onSomeEvent.Toggle(a_on, this, &AbilitiesController::OnSomeEventEvent);
}

void AbilitiesController::OnEnemySubjectEndPlay(Subject& a_subj, Subject::EDestroyReason a_reason) {
    // An enemy that ends without a reason does not count as a kill for the abilities.
    if (a_reason == Subject::EDestroyReason::NONE) return;
    ForEachAbility([&](AbstractAbility& a_ability) { a_ability.OnEnemyDead(a_subj, a_reason); });
}

void AbilitiesController::OnSomeEventEvent(Subject& /*a_subj*/, ESomeEvents a_eventId) {
    ForEachAbility([&](AbstractAbility& a_ability) { a_ability.OnSomeEvent(a_eventId); });
}

void AbilitiesController::OnAttributeChangeEvent(Subject& a_subj, const Attribute& a_attrib,
                                                 const AttributeModifier& a_mf) {
    ForEachAbility(
        [&](AbstractAbility& a_ability) { a_ability.OnSubjectAttributeChangeEvent(a_subj, a_attrib, a_mf); });
}

} // namespace Qelvar
