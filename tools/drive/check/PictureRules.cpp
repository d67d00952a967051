#include "framework/achievements/AchievementsConfig.h"
#include "framework/quests/QuestsConfig.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

namespace Qelvar::Drive::Check {

namespace {

using Constants::Path::SubAsset;

/// The unit screen shows each attribute of a piece of equipment, and of its upgrades, with its icon.
void RequireAttributeIcons(const CheckedContent& a_content, std::string_view a_where,
                           const std::vector<Attribute>& a_attributes) {
    for (const Attribute& attribute : a_attributes)
        a_content.RequireInlineSprite(a_where, fmt::format("ATTRIBUTE_{}", EnumName(attribute.id.As<EAttributes>())));
}

} // namespace

void EveryIconExists(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    using namespace Constants::Path;

    for (const AbilityDataPtr& ability : configs->abilities->data)
        a_content.RequireSprite(fmt::format("ability {}", ability->id),
                                SubAsset(ABILITY_ICONS_ATLAS, "T_ICON_" + ability->id));
    for (const ActionLevelData& level : configs->levels->data)
        a_content.RequireSprite(fmt::format("level {}", level.index),
                                fmt::format("{}[T_LEVEL_{}]", LEVELS_ILLUSTRATIONS_ATLAS, level.index));

    for (int background = 0; background <= 4; ++background)
        a_content.RequireSprite("achievements", fmt::format("{}[ACH_BG_{}]", ACHIEVEMENTS_ICONS_ATLAS, background));
    for (const std::string& id : configs->achievements->GetAllAchievementsIds())
        a_content.RequireSprite(fmt::format("achievement {}", id), SubAsset(ACHIEVEMENTS_ICONS_ATLAS, id));

    for (const QuestData& quest : configs->quests->quests)
        if (!quest.icon.empty())
            a_content.RequireSprite(fmt::format("quest {}", quest.id), SubAsset(UI_ICONS_ATLAS, quest.icon));

    for (const EquipmentDataPtr& data : configs->equipment->data) {
        const std::string where = fmt::format("equipment {} {}", EnumName(data->type), data->id);
        RequireAttributeIcons(a_content, where, data->baseAttributes);
        if (data->type == EquipmentData::EType::BODY && !data->payload.empty())
            a_content.RequireSprite(where, SubAsset(BODY_EFFECTS_ICONS_ATLAS, "T_ICON_" + data->payload));
    }
    for (const EquipmentUpgradeData& upgrade : configs->equipmentUpgrade->data)
        RequireAttributeIcons(a_content, fmt::format("equipment upgrade {}", EnumName(upgrade.type)),
                              upgrade.attributesPerLevel);
}

} // namespace Qelvar::Drive::Check
