/*
 * Builds skills from a config table and runs them: using one starts its cooldown and activates its
 * effects by id on two controllers, and Update counts the cooldown down.
 */
#include "framework/effects/Skills.h"

#include "framework/core/Configs.h"
#include "framework/effects/EffectsController.h"

namespace Corvel {

void SkillsConfig::OnEnable() {
    dataTable.Build(data, "Duplicates consumable info in config! ");
}

void ASkill::Use(Ref<Object> a_instigator, EffectsController& a_allyController, EffectsController& a_enemyController) {
    RemainedCooldown = data.cooldown;
    for (const std::string& effect : data.allyEffects) a_allyController.ActivateEffect(a_instigator, effect);
    for (const std::string& effect : data.enemyEffects) a_enemyController.ActivateEffect(a_instigator, effect);
}

void ASkill::Update(float a_deltaTime) {
    // The last step may pass zero: 0.1 left and a step of 0.25 give -0.15, so ready means zero or
    // less.
    if (RemainedCooldown > 0) RemainedCooldown -= a_deltaTime;
}

std::shared_ptr<ASkill> SkillStatics::GetSkillImplementation(std::string_view a_id, const SkillsConfig& a_config) {
    if (a_id.empty() || !Configs::Exist()) return nullptr;
    const auto data = a_config.GetData(a_id, false);
    return std::make_shared<ASkill>(data ? *data : SkillData{});
}

} // namespace Corvel
