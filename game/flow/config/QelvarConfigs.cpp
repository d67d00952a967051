/*
 * Gives access to the game's configuration, fills in the parts that were not loaded, and tells
 * what is too incomplete to start with. Init() puts a default object into each empty shared
 * pointer, so a part can be present and still hold nothing. Lacking() therefore tests contents as
 * well as pointers.
 */
#include "game/flow/config/QelvarConfigs.h"

#include "framework/achievements/AchievementsConfig.h"
#include "framework/core/Lists.h"
#include "framework/effects/EffectsConfig.h"
#include "framework/gacha/GachaConfigSO.h"
#include "framework/quests/QuestsConfig.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/equipment/ShopConfig.h"
#include "game/flow/statics/ItemKinds.h"

namespace Qelvar {

REGISTER_COMPONENT(QelvarConfigs)

QelvarConfigs* QelvarConfigs::I() {
    // Null while no configuration exists, so callers have to check.
    return Configs::Exist() ? Configs::I().As<QelvarConfigs>() : nullptr;
}

Color QelvarConfigs::GetRarityColor(EquipmentData::ERarity a_rarity) {
    return I() ? ExtensionMethods::GetSafe(I()->equipmentRarityColors, static_cast<int>(a_rarity)) : Color{};
}

// Goes through all the checks before answering, so one message names every gap, separated by
// commas. No value means that none was found.
std::optional<std::string> QelvarConfigs::Lacking() const {
    std::string lacks;
    const auto lack = [&lacks](std::string_view a_what) {
        lacks += fmt::format("{}{}", lacks.empty() ? "" : ", ", a_what);
    };
    // A root that was never made has its assets as content left them, which may be none. Each is named by the file
    // that the game's root reads it from.
    if (!start || start->initialSquadItems.empty()) lack("no loadout for a new squad in config/start.json");
    if (!subjects || !subjects->Get(Constants::Subject::PLAYER, false))
        lack(fmt::format("no {} in config/subjects.json", Constants::Subject::PLAYER));
    // When there is no equipment at all, the loadout check below is skipped, as each piece of
    // equipment in it would fail for this same reason.
    if (!equipment || equipment->data.empty()) lack("no equipment in config/equipment.json");
    // A new squad would wear what no piece of equipment describes.
    if (start && equipment && !equipment->data.empty())
        for (const ItemsList& loadout : start->initialSquadItems)
            for (const Item& item : loadout.items)
                if (QelvarStatics::IsEquipment(item) &&
                    !equipment->Get(EquipmentDataStatics::EquipmentType(item), item.id, false))
                    lack(fmt::format("a new squad's loadout in config/start.json with {} {}, which is no equipment",
                                     item.type, item.id));
    if (!levels || levels->data.empty()) lack("no levels in config/levels.json");
    if (lacks.empty()) return std::nullopt;
    return lacks;
}

void QelvarConfigs::Init() {
    ForEachField<QelvarConfigs>([this](std::string_view, auto a_member) {
        auto& field = this->*a_member;
        // Having use_count() is what picks out the shared pointers; fields of other kinds are left
        // as they are.
        if constexpr (requires { field.use_count(); }) {
            // Fills only a null pointer, so a part that was loaded keeps its data. The type to
            // make is taken from what the pointer points to, so a new shared pointer in the field
            // list needs no code here.
            if (!field) field = std::make_shared<std::remove_cvref_t<decltype(*field)>>();
        }
    });
}

} // namespace Qelvar
