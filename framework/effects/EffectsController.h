#pragma once

#include "framework/attributes/AttributeSet.h"
#include "framework/effects/AEffect.h"

namespace Corvel {

/// Runs effects by id on the attribute sets registered with it, and undoes them when their time is up.
class EffectsController final : public Component {
public:
    /// For every activation, also one that only extends a running effect.
    Event<const AEffect&> e_onEffectAdd;
    Event<const AEffect&> e_onEffectRemove;

    /// Also activates the controller's object.
    void BeginPlay(Asset<EffectsConfig> a_config, const std::vector<Ref<AttributeSet>>& a_sets);
    /// Forgets sets and effects without undoing anything, and deactivates the controller's object.
    void EndPlay();

    /// Running effects are not applied to the new set, yet they are reverted on it when they end.
    void AddNewSet(Ref<AttributeSet> a_set);
    void RemoveSetFromList(Ref<AttributeSet> a_removeMe);

    /// Objects are spawned at once; attributes change at the next tick.
    void ActivateEffect(Ref<Object> a_instigator, std::string_view a_effectId);
    /// The running effect of that id, or null.
    EffectPtr GetEffect(std::string_view a_id) const;
    /// The effect ends at the next tick.
    void RemoveEffectById(std::string_view a_id);

    /// Runs every frame; `Tick(0)` applies fresh activations now. Called from inside a tick, it runs right after it.
    void Tick(float a_deltaTime);

private:
    void OnUpdate(float a_deltaTime) override;

    void StartActivatedEffects();
    void CountDown(float a_deltaTime);
    void EndExpiredEffects();
    void ApplyToSets(AEffect& a_effect, void (AEffect::*a_step)(AttributeSet&));
    void Forget();

    std::vector<Ref<AttributeSet>> m_attribSets;
    std::vector<EffectPtr> m_effects;
    std::vector<EffectPtr> m_add;
    std::vector<EffectPtr> m_remove;
    Asset<EffectsConfig> m_config;
    std::optional<float> m_requestedTick;
    bool m_ticking = false;

    AUTHORED_FIELDS(EffectsController, Component)
};

} // namespace Corvel
