#pragma once

#include "framework/core/IdTable.h"

namespace Corvel {

class EffectsController;

/// A cooldown, in seconds, and the ids of the effects that a skill sets off on each side.
struct SkillData {
    std::string id;
    int unlockLevel = 0;
    float cooldown = 0;
    std::vector<std::string> allyEffects;
    std::vector<std::string> enemyEffects;

    RECORD_FIELDS(SkillData, id, unlockLevel, cooldown, allyEffects, enemyEffects)
};

/// Every skill, by id.
class SkillsConfig {
public:
    static constexpr std::string_view Folder = ConfigFolder;

    std::vector<SkillData> data;

    void OnEnable();
    std::shared_ptr<SkillData> GetData(std::string_view a_id, bool a_copy) const { return dataTable.Get(a_id, a_copy); }

private:
    IdTable<SkillData> dataTable;

    RECORD_FIELDS(SkillsConfig, data)
};

/// A skill that someone owns, with the rest of its cooldown.
class ASkill {
public:
    float RemainedCooldown = 0;
    SkillData data;

    explicit ASkill(SkillData a_data) : data(std::move(a_data)) {}

    const std::string& ID() const { return data.id; }
    /// A fraction; 0 for a skill without a cooldown.
    float CooldownRemainedPercent() const { return data.cooldown == 0 ? 0 : RemainedCooldown / data.cooldown; }

    /// Testing the cooldown is up to the caller.
    void Use(Ref<Object> a_instigator, EffectsController& a_allyController, EffectsController& a_enemyController);
    void Update(float a_deltaTime);
};

namespace SkillStatics {

/// Null for an empty id, and while no `Configs` manager exists. An unknown id gives a skill with empty data.
std::shared_ptr<ASkill> GetSkillImplementation(std::string_view a_id, const SkillsConfig& a_config);

} // namespace SkillStatics

} // namespace Corvel
