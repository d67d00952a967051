#pragma once

#include "framework/core/Configs.h"
#include "game/flow/equipment/EquipmentData.h"

namespace Corvel {
class AchievementsConfig;
class EffectsConfig;
class GachaConfigSO;
class QuestsConfig;
} // namespace Corvel

namespace Qelvar {

class AbilitiesConfig;
class AbilitiesTreeConfig;
class EquipmentConfig;
class EquipmentUpgradeConfig;
class LevelsConfig;
class ShopConfig;
class StartConfig;
class SubjectsConfig;

/// The root of the game's configuration. None of its assets is null: one that content leaves out is empty.
class QelvarConfigs final : public Configs {
public:
    /// Null until the root is loaded; never creates one.
    static QelvarConfigs* I();

    /// White while the root is not loaded.
    static Color GetRarityColor(EquipmentData::ERarity a_rarity);

    /// What the game cannot be played without and this configuration lacks, as "no equipment, no levels"; nothing
    /// when it has all of that.
    std::optional<std::string> Lacking() const;

    Asset<StartConfig> start;
    Asset<SubjectsConfig> subjects;
    Asset<QuestsConfig> quests;
    Asset<EffectsConfig> effects;
    Asset<AbilitiesConfig> abilities;
    Asset<AbilitiesTreeConfig> abilityTrees;
    Asset<EquipmentConfig> equipment;
    Asset<EquipmentUpgradeConfig> equipmentUpgrade;
    Asset<LevelsConfig> levels;
    Asset<GachaConfigSO> enemyBoxes;
    std::vector<Color> equipmentRarityColors;
    Asset<ShopConfig> shop;
    Asset<AchievementsConfig> achievements;

private:
    void Init() override;

    AUTHORED_FIELDS(QelvarConfigs, Configs, start, subjects, quests, effects, abilities, abilityTrees, equipment,
                    equipmentUpgrade, levels, enemyBoxes, equipmentRarityColors, shop, achievements)
};

} // namespace Qelvar
