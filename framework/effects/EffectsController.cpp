/*
 * Runs effects on a changing group of attribute sets. Activating queues an effect, and removing
 * one by id queues its end; a Tick then starts what was queued, counts the running effects down
 * and ends those that are due. Effects and listeners may call back into the controller during
 * these steps, so the queues are taken one entry at a time and nested ticks are put off.
 */
#include "framework/effects/EffectsController.h"

#include "framework/effects/EffectStatics.h"

namespace Corvel {

namespace {

EffectPtr TakeFirst(std::vector<EffectPtr>& a_queue) {
    EffectPtr first = std::move(a_queue.front());
    a_queue.erase(a_queue.begin());
    return first;
}

} // namespace

REGISTER_COMPONENT(EffectsController)

void EffectsController::BeginPlay(Asset<EffectsConfig> a_config, const std::vector<Ref<AttributeSet>>& a_sets) {
    m_config = std::move(a_config);
    // The old sets and effects go first, without OnRemove or events.
    Forget();
    for (const Ref<AttributeSet>& set : a_sets) AddNewSet(set);
    GetObject().SetActive(true);
}

void EffectsController::EndPlay() {
    Forget();
    GetObject().SetActive(false);
}

void EffectsController::AddNewSet(Ref<AttributeSet> a_set) {
    if (a_set && std::ranges::find(m_attribSets, a_set) == m_attribSets.end()) m_attribSets.push_back(a_set);
}

void EffectsController::RemoveSetFromList(Ref<AttributeSet> a_removeMe) {
    std::erase(m_attribSets, a_removeMe);
}

void EffectsController::ActivateEffect(Ref<Object> a_instigator, std::string_view a_effectId) {
    EffectPtr effect = EffectStatics::Implementation(a_effectId, m_config);
    if (!effect) return;
    // This runs at once, and again for an effect that is already running; OnAdd waits for the next
    // tick.
    effect->Activate(a_instigator);
    m_add.push_back(std::move(effect));
}

EffectPtr EffectsController::GetEffect(std::string_view a_id) const {
    const auto found = std::ranges::find(m_effects, a_id, &AEffect::Id);
    return found == m_effects.end() ? nullptr : *found;
}

void EffectsController::RemoveEffectById(std::string_view a_id) {
    if (const EffectPtr effect = GetEffect(a_id)) {
        // The effect stays in the list until EndExpiredEffects takes it out. One that is still
        // waiting to start is not found here.
        m_remove.push_back(effect);
    } else {
        Log::Error("Unable to remove effect with id: {} -> There is no such effect!", a_id);
    }
}

void EffectsController::Tick(float a_deltaTime) {
    // A call from inside a running tick only leaves its time here, and the loop below makes
    // another pass for it. Nested calls of 0.1 and 0.2 become one pass of 0.3.
    m_requestedTick = m_requestedTick.value_or(0) + a_deltaTime;
    if (m_ticking) return;

    m_ticking = true;
    while (const std::optional<float> deltaTime = std::exchange(m_requestedTick, std::nullopt)) {
        StartActivatedEffects();
        CountDown(*deltaTime);
        EndExpiredEffects();
    }
    m_ticking = false;
}

void EffectsController::OnUpdate(float a_deltaTime) {
    Tick(a_deltaTime);
}

void EffectsController::StartActivatedEffects() {
    // What listeners activate meanwhile queues up behind, for the next tick.
    for (std::size_t due = m_add.size(); due > 0 && !m_add.empty(); --due) {
        const EffectPtr effect = TakeFirst(m_add);
        // A second activation prolongs the running effect and does not apply it twice: 2 seconds
        // left plus a duration of 5 make 7.
        if (const EffectPtr running = GetEffect(effect->Id())) {
            running->AddDuration(effect->Duration());
        } else {
            // An effect without a duration is applied but never listed, so it is neither counted
            // down nor removed.
            if (effect->HasDuration()) m_effects.push_back(effect);
            ApplyToSets(*effect, &AEffect::OnAdd);
        }
        e_onEffectAdd.Raise(*effect);
    }
}

void EffectsController::CountDown(float a_deltaTime) {
    for (const EffectPtr& effect : m_effects) {
        effect->Tick(a_deltaTime);
        // Only queued here, since erasing would disturb the list being walked.
        if (effect->RemainedDuration <= 0) m_remove.push_back(effect);
    }
}

void EffectsController::EndExpiredEffects() {
    while (!m_remove.empty()) {
        const EffectPtr effect = TakeFirst(m_remove);
        // An effect may be queued twice, by id and by running out. The second entry erases nothing
        // and is skipped, so OnRemove runs once.
        if (std::erase(m_effects, effect) == 0) continue;
        ApplyToSets(*effect, &AEffect::OnRemove);
        e_onEffectRemove.Raise(*effect);
    }
}

void EffectsController::ApplyToSets(AEffect& a_effect, void (AEffect::*a_step)(AttributeSet&)) {
    // A copy, for a modifier may kill a unit, whose set then leaves the list.
    for (const Ref<AttributeSet>& set : std::vector(m_attribSets)) {
        // An earlier step may have destroyed a set that the copy still refers to.
        if (set) (a_effect.*a_step)(*set);
    }
}

void EffectsController::Forget() {
    m_attribSets.clear();
    m_effects.clear();
    m_add.clear();
    m_remove.clear();
}

} // namespace Corvel
