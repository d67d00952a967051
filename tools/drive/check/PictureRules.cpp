/*
 * Checks that the pictures which the game finds by a built name exist, and leaves the logging of a
 * missing one to CheckedContent. EveryIconExists walks the configuration, puts each address
 * together from an atlas and an id, and ends with the attribute icons, which come from an enum and
 * are inline sprites.
 */
#include "framework/achievements/AchievementsConfig.h"
#include "framework/quests/QuestsConfig.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

namespace Qelvar::Drive::Check {

namespace {

using Constants::Path::SubAsset;

/// Screens show any attribute with its icon, and the lives bar shows a lost life too.
void RequireAttributeIcons(const CheckedContent& a_content) {
    // Walks the enumerators at compile time, so a new attribute needs an icon as soon as it is
    // described. HEALTH, for one, asks for "ATTRIBUTE_HEALTH".
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<EAttributes>>([&](auto a_entry) {
        if (a_entry.value != EAttributes::NONE && a_entry.value != EAttributes::ZERO)
            a_content.RequireInlineSprite("the game", fmt::format("ATTRIBUTE_{}", a_entry.name));
    });
    a_content.RequireInlineSprite("the game", "ATTRIBUTE_LIVES_EMPTY");
}

} // namespace

void EveryIconExists(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    using namespace Constants::Path;

    for (const AbilityDataPtr& ability : configs->abilities->data)
        a_content.RequireSprite(fmt::format("ability {}", ability->id),
                                SubAsset(ABILITY_ICONS_ATLAS, "T_ICON_" + ability->id));
    // The level's own index is used, not its place in the list: index 3 asks for "T_LEVEL_3".
    for (const ActionLevelData& level : configs->levels->data)
        a_content.RequireSprite(fmt::format("level {}", level.index),
                                fmt::format("{}[T_LEVEL_{}]", LEVELS_ILLUSTRATIONS_ATLAS, level.index));

    // Both ends count, so five backgrounds are needed, from 0 to 4.
    for (int background = 0; background <= 4; ++background)
        a_content.RequireSprite("achievements", fmt::format("{}[ACH_BG_{}]", ACHIEVEMENTS_ICONS_ATLAS, background));
    for (const std::string& id : configs->achievements->GetAllAchievementsIds())
        a_content.RequireSprite(fmt::format("achievement {}", id), SubAsset(ACHIEVEMENTS_ICONS_ATLAS, id));

    for (const QuestData& quest : configs->quests->quests)
        if (!quest.icon.empty())
            a_content.RequireSprite(fmt::format("quest {}", quest.id), SubAsset(UI_ICONS_ATLAS, quest.icon));

    // The icon belongs to the body's effect, so it is named after the payload and not after the
    // body's id.
    for (const EquipmentDataPtr& data : configs->equipment->data)
        if (data->type == EquipmentData::EType::BODY && !data->payload.empty())
            a_content.RequireSprite(fmt::format("equipment BODY {}", data->id),
                                    SubAsset(BODY_EFFECTS_ICONS_ATLAS, "T_ICON_" + data->payload));
    RequireAttributeIcons(a_content);
}

} // namespace Qelvar::Drive::Check
