/*
 * Checks that the names written in the configuration, in the templates and in the code itself lead
 * to something that exists, and logs an error for each that does not. Each function outside the
 * unnamed namespace is a rule of its own: it walks its records, builds a `where` text that tells
 * the reader which record is meant, and passes the names it finds to the Require helpers. Nothing
 * is returned or changed and no rule uses another's result, so a rule goes on after an error.
 * Rules that read the configuration return at once when it is null, and the helpers rely on that.
 */
#include "framework/achievements/AchievementsConfig.h"
#include "framework/core/Texts.h"
#include "framework/effects/EffectsConfig.h"
#include "framework/gacha/GachaConfigSO.h"
#include "framework/quests/QuestsConfig.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "game/combat/population/SubjectsController_EnemiesAroundTheSquad.h"
#include "game/combat/projectiles/ProjectileBase.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/equipment/ShopConfig.h"
#include "game/flow/pickups/PickupItem.h"
#include "game/flow/rooms/Room.h"
#include "platform/core/Strings.h"
#include "platform/render/Model.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

namespace Qelvar::Drive::Check {

namespace {

using Spawner = SubjectsController_EnemiesAroundTheSquad;

// The ids that LevelsNameWhatExists accepts for a level's badge; any other id is logged there, so
// a new kind of badge has to be added here too. The array takes its size from the list.
constexpr std::array BadgeIds{Constants::Item::BADGES::LEVEL_COMPLETE, Constants::Item::BADGES::ELAPSED_TIME,
                              Constants::Item::BADGES::KILLS_CRIT,     Constants::Item::BADGES::KILLS_MELEE,
                              Constants::Item::BADGES::KILLS_RANGE,    Constants::Item::BADGES::KILLS_TOTAL,
                              Constants::Item::BADGES::LIVES_LOST,     Constants::Item::BADGES::DODGES,
                              Constants::Item::BADGES::KILLED_BOSSES,  Constants::Item::BADGES::XP_COLLECTED,
                              Constants::Item::BADGES::QUEST_RESCUE,   Constants::Item::BADGES::QUEST_BOMB,
                              Constants::Item::BADGES::QUEST_COLLECT};

// Dereferences Configs() without a test, as RequireQuest and RequireBox do, so a caller must have
// returned already when it is null.
void RequireEffect(const CheckedContent& a_content, std::string_view a_where, std::string_view a_id) {
    if (!a_content.Configs()->effects->Get(a_id, false)) Log::Error("{}: the effect {} does not exist", a_where, a_id);
}

// Asks only whether the address has a template, not what the template holds. RequireRoom looks
// inside as well.
void RequireTemplate(std::string_view a_where, std::string_view a_address) {
    if (!Assets::Has<Template>(a_address)) Log::Error("{}: the template \"{}\" does not exist", a_where, a_address);
}

// Goes from the outside in: the template has to exist, its root has to carry a Room with the same
// id, and that Room has to be complete. The first failure ends the checks, so a room gets at most
// one error here.
void RequireRoom(std::string_view a_where, std::string_view a_roomId) {
    const std::string address = Constants::Path::Prefab(Constants::Path::ROOMS_DIR, a_roomId);
    if (!Assets::Has<Template>(address)) return Log::Error("{}: the room {} has no template", a_where, a_roomId);
    // An asset that exists can still come back null. Both conditions below test `room` first, so
    // nothing more is said about it here.
    const Asset<Template> room = Assets::Get<Template>(address);
    const Room* component = room ? room->Root().GetComponent<Room>() : nullptr;
    // A missing component is caught by this branch, which is why the next one can call
    // IsComplete() without testing the pointer again.
    if (room && (!component || component->RoomID() != a_roomId))
        Log::Error("{}: the template of the room {} has no Room of that m_roomId", a_where, a_roomId);
    else if (room && !component->IsComplete())
        Log::Error("{}: the room {} does not link both of its controllers", a_where, a_roomId);
}

// A quest is found by the item's type and id together, not by the id alone, because that pair is
// what QuestData::id is compared with.
void RequireQuest(const CheckedContent& a_content, std::string_view a_where, const Item& a_item) {
    const std::vector<QuestData>& quests = a_content.Configs()->quests->quests;
    if (std::ranges::find(quests, a_item.TypeIDPair(), &QuestData::id) == quests.end())
        Log::Error("{}: the item {} starts the quest {}, which does not exist", a_where, a_item.ToString(),
                   a_item.TypeIDPair());
}

// Builds the box's id with the spawner's own BoxId, so the check and the spawner cannot drift
// apart in how they spell it.
void RequireBox(const CheckedContent& a_content, const ActionLevelData& a_level, Spawner::EDifficulty a_difficulty) {
    const std::string id = Spawner::BoxId(a_level.index, a_difficulty);
    if (!a_content.Configs()->enemyBoxes->Get(id))
        Log::Error("level {}: the enemy box {} does not exist", a_level.index, id);
}

} // namespace

void LevelsNameWhatExists(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    const std::vector<ActionLevelData>& levels = configs->levels->data;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ActionLevelData& level = levels[i];
        const std::string where = fmt::format("level {}", level.index);
        // A level's index has to equal its place in the list, counted from 0: the third level must
        // have index 2. The cast lets the signed index be compared with the unsigned counter.
        if (level.index != static_cast<int>(i)) Log::Error("{}: it is number {} in the list", where, i);
        // The last card of the map stays locked, so it is never played.
        const bool playable = i + 1 < levels.size();
        // With five levels, i runs from 0 to 4 and `playable` is false only at 4, since 4 + 1 < 5
        // does not hold. The last level is excused from having a boss, a room and enemy boxes, but
        // whatever it does name is still looked up.
        if (playable && level.boses.empty()) Log::Error("{}: it has no boss", where);
        for (const std::string& boss : level.boses)
            if (!a_content.Subject(boss)) Log::Error("{}: the boss {} is no subject", where, boss);
        // Set by any room item, even one whose template is then found missing, so a bad room is
        // not also reported as no room.
        bool hasRoom = false;
        for (const Item& item : level.items) {
            if (item.type == Constants::Item::TYPE_ROOM) {
                hasRoom = true;
                RequireRoom(where, item.id);
            } else if (item.type == Constants::Item::TYPE_QUEST) {
                RequireQuest(a_content, where, item);
            }
        }
        if (playable && !hasRoom) Log::Error("{}: it has no room", where);
        // A playable level needs one box for each of the three difficulties, and each missing box
        // is logged by itself.
        for (const auto difficulty :
             {Spawner::EDifficulty::EASY, Spawner::EDifficulty::MEDIUM, Spawner::EDifficulty::HARD})
            if (playable) RequireBox(a_content, level, difficulty);
        for (const std::string& tree : level.availableAbilityTrees)
            if (std::ranges::find(configs->abilityTrees->data, tree, &AbilityTree::id) ==
                configs->abilityTrees->data.end())
                Log::Error("{}: the ability tree {} does not exist", where, tree);
        for (const Item& reward : level.rewards) a_content.RequireShownItem(where, reward);
        // This reward may be absent, so it is tested before it is dereferenced.
        if (level.pecentCompletionReward) a_content.RequireShownItem(where, *level.pecentCompletionReward);
        // The three checks on a badge do not exclude each other: one with both a wrong type and an
        // unknown id is logged for each, and its record, icon and title are still checked.
        for (const Item& badge : level.badges) {
            if (badge.type != Constants::Item::BADGES::TYPE)
                Log::Error("{}: the badge {} is not of type {}", where, badge.ToString(),
                           Constants::Item::BADGES::TYPE);
            if (std::ranges::find(BadgeIds, badge.id) == BadgeIds.end())
                Log::Error("{}: the badge {} counts nothing that a level counts", where, badge.ToString());
            a_content.RequireShownItem(where, badge);
        }
    }
}

// The id of each reward in a box is read as a subject's id. Bosses are refused here; a level names
// them in its own list.
void EnemyBoxesNameEnemies(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    for (const BoxData& box : a_content.Configs()->enemyBoxes->boxes) {
        const std::string where = fmt::format("enemy box {}", box.id);
        if (box.rewards.empty()) Log::Error("{}: it is empty", where);
        for (const GachaItem& entry : box.rewards) {
            // A weight must be above zero: 1 passes, 0 is logged.
            if (entry.weight <= 0) Log::Error("{}: {} has a weight of {}", where, entry.item.id, entry.weight);
            const SubjectData* enemy = a_content.Subject(entry.item.id);
            if (!enemy) {
                Log::Error("{}: the enemy {} is no subject", where, entry.item.id);
                // The checks below dereference `enemy`, so an unknown one has to be left here.
                continue;
            }
            if (a_content.IsBoss(*enemy)) Log::Error("{}: it names the boss {}", where, entry.item.id);
            // One error covers both attributes, so it does not tell which of the two is zero or
            // less.
            if (enemy->GetAttributeValue(EAttributes::HEALTH) <= 0 || enemy->GetAttributeValue(EAttributes::SPEED) <= 0)
                Log::Error("{}: the enemy {} needs a positive HEALTH and SPEED", where, entry.item.id);
        }
    }
}

void SubjectsNameWhatExists(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    const EquipmentConfig& equipment = *a_content.Configs()->equipment;
    for (const SubjectData& subject : a_content.Configs()->subjects->allData) {
        const std::string where = fmt::format("subject {}", subject.id);
        namespace Keys = Constants::Subject::DataKeys;
        // Looks at the payload's keys only; the values are checked below through the subject's
        // getters. A new key has to be added to this list, or every subject that uses it is
        // logged.
        for (const auto& [key, value] : SubjectData::ParsePayloadKeyPairValues(subject.payload))
            if (key != Keys::SUBJECT && key != Keys::SUBJECT_VISUAL && key != Keys::INVENTORY &&
                key != Keys::SPAWN_ON_DESTROY)
                Log::Error("{}: its payload has the unknown key {}", where, key);
        if (!a_content.SubjectTemplate(subject))
            Log::Error("{}: its template \"{}\" does not exist", where, subject.TemplateAddress());
        // The default visual is left out because CodeAddressesExist checks its template once,
        // whether or not a subject uses it.
        if (subject.GetVisualID() != Constants::Subject::VISUAL_DEFAULT)
            RequireTemplate(where,
                            Constants::Path::Prefab(Constants::Path::SUBJECT_VISUALS_DIR, subject.GetVisualID()));
        // An empty address means that nothing is spawned, so there is nothing to look up.
        if (!subject.GetSpawnOnDestroy().empty()) RequireTemplate(where, subject.GetSpawnOnDestroy());
        // Equipment is looked up by type and id together, so the type is first worked out from the
        // item.
        for (const Item& item : subject.GetInitialItems())
            if (!equipment.Get(EquipmentDataStatics::EquipmentType(item), item.id, false))
                Log::Error("{}: it carries {}, which is no equipment", where, item.ToString());
    }
}

void EquipmentNamesWhatExists(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    for (const EquipmentDataPtr& data : a_content.Configs()->equipment->data) {
        const std::string where = fmt::format("equipment {} {}", EnumName(data->type), data->id);
        // Stands before the skip for enemy weapons on purpose: such a gun is not shown, but its
        // projectile is still needed. Moved below the skip, this check would miss the guns of
        // enemies.
        if (data->type == EquipmentData::EType::GUN_RANGE)
            RequireTemplate(where, ProjectileBase::Address(data->payload));
        // An enemy's weapon is never shown on a unit.
        if (a_content.IsEnemyWeapon(*data)) continue;
        // A body is a model inside one shared FBX file, while any other type has a prefab of its
        // own, in a folder named after the type.
        switch (data->type) {
        case EquipmentData::EType::BODY:
            if (!Assets::Has<Model>(Constants::Path::SubAsset(Constants::Path::EQUIPMENT_BODY_FBX, data->id)))
                Log::Error("{}: it has no model", where);
            // A body's payload is the id of an effect, and an empty one means that it has none.
            if (!data->payload.empty()) RequireEffect(a_content, where, data->payload);
            break;
        default:
            // No slash is put between the folder and the type's name, so the folder constant has
            // to end with its own. A GUN_MELEE with the id X gives that folder followed by
            // "GUN_MELEE/X.prefab".
            RequireTemplate(where, fmt::format("{}{}/{}.prefab", Constants::Path::EQUIPMENT_PREFABS_FOLDER,
                                               EnumName(data->type), data->id));
        }
    }
}

// Only for SPAWN_OBJECT is the payload read as a list of template addresses; effects of other
// types are passed over.
void EffectsNameWhatExists(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    for (const EffectData& effect : a_content.Configs()->effects->allEffects)
        if (effect.type == EffectData::EType::SPAWN_OBJECT)
            for (const std::string& address : effect.payload)
                RequireTemplate(fmt::format("effect {}", effect.id), address);
}

void AbilitiesAndTreesNameWhatExists(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    namespace Kind = Constants::Abilities::Implementation;
    // What a payload means depends on the ability's implementation, so the branches below pick out
    // the effect ids and addresses for each kind. A new implementation needs a branch here, or its
    // abilities are logged as having none that exists.
    for (const AbilityDataPtr& ability : a_content.Configs()->abilities->data) {
        const std::string where = fmt::format("ability {}", ability->id);
        const std::string_view kind = ability->implementationId;
        // The parts are views into the ability's payload, which the configuration keeps alive
        // during the loop.
        const std::vector<std::string_view> parts = Split(ability->payload, '|');
        std::vector<std::string> effects;
        // Here the whole payload is one list of effect ids, not split at '|'.
        if (kind == Kind::EFFECTS_APPLIER) {
            effects = ExtensionMethods::AsList(ability->payload);
        } else if (kind == Kind::ON_ATTRIBUTE_CHANGE_EFFECTS_APPLIER || kind == Kind::ON_SOME_EVENT_EFFECTS_APPLIER) {
            // The effect list is the second part: in "A|B|C" only B is read as effects.
            if (parts.size() >= 2) effects = ExtensionMethods::AsList(parts[1]);
        } else if (kind == Kind::SPAWN_ON_ENEMY_DEAD || kind == Kind::SPAWN_ON_SOME_EVENT) {
            // The address is the third part. The projectile's id is the fourth, and it is looked
            // up only when there are at least five parts.
            if (parts.size() >= 3) RequireTemplate(where, Trim(parts[2]));
            if (parts.size() >= 5) RequireTemplate(where, ProjectileBase::Address(Trim(parts[3])));
        } else if (kind != Kind::SHOT_DATA_MODIFIER) {
            Log::Error("{}: the implementation {} does not exist", where, kind);
        }
        // Still empty for the kinds that name no effects, so the loop then does nothing.
        for (const std::string& effect : effects) RequireEffect(a_content, where, effect);
    }

    // Declared outside the loop because it has to span the trees: it remembers the first tree in
    // which each ability was met.
    OrderedMap<std::string, std::string> treeOf;
    for (const AbilityTree& tree : a_content.Configs()->abilityTrees->data) {
        for (const AbilityTreeEntry& entry : tree.entries) {
            const std::string where = fmt::format("ability tree {}", tree.id);
            if (entry.treeId != tree.id) Log::Error("{}: {} names the tree {}", where, entry.abilityId, entry.treeId);
            if (std::ranges::none_of(a_content.Configs()->abilities->data,
                                     [&](const AbilityDataPtr& a_ability) { return a_ability->id == entry.abilityId; }))
                Log::Error("{}: the ability {} does not exist", where, entry.abilityId);
            // try_emplace keeps the first tree when the ability is already known. If X stands in
            // tree A and then in B, the second call returns A's entry with isNew false, and the
            // error under B names A.
            if (const auto [other, isNew] = treeOf.try_emplace(entry.abilityId, tree.id); !isNew)
                Log::Error("{}: the ability {} is in the tree {} too", where, entry.abilityId, other->second);
            // Links may not leave the tree, so each is looked up among this tree's own entries, in
            // both directions.
            for (const AbilityIds* links : {&entry.prev, &entry.next})
                for (const std::string& link : *links)
                    if (!tree.GetEntry(link))
                        Log::Error("{}: {} links to {}, which is not in the tree", where, entry.abilityId, link);
            for (const std::string& next : entry.next) {
                const AbilityTreeEntry* after = tree.GetEntry(next);
                // `after` is null when the link is not in the tree, which the loop above has
                // already logged.
                if (after && std::ranges::find(after->prev, entry.abilityId) == after->prev.end())
                    Log::Error("{}: {} leads to {}, which does not name it as prev", where, entry.abilityId, next);
            }
        }
    }
}

// Takes no content, since these addresses stand in the code and not in the configuration; the rule
// therefore works even when the configuration could not be loaded.
void CodeAddressesExist(const CheckedContent&) {
    namespace VFX = Constants::VFX;
    for (const std::string_view address :
         {Constants::Path::CONFIG_PREFAB, Constants::Path::VFX_RES_BUNCH_PREFAB, VFX::HIT, VFX::HIT_CRIT, VFX::DODGE,
          VFX::HEAL, VFX::UPGRADE, VFX::DEAD_GAZE, VFX::INVULNERABILITY, VFX::LVL_UP, VFX::QUEST_BOMB,
          VFX::EMOJI_POSITIVE, VFX::EMOJI_NEGATIVE})
        RequireTemplate("the game", address);
    // A pickup's prefab is named after its enumerator, so renaming XP would also change the file
    // that is looked for.
    for (const auto type : {PickupItem::EType::XP, PickupItem::EType::ALL_XP_GRAB})
        RequireTemplate("the game", Constants::Path::Prefab(Constants::Path::PICKUPS_DIR, EnumName(type)));
    RequireTemplate("the game",
                    Constants::Path::Prefab(Constants::Path::SUBJECT_VISUALS_DIR, Constants::Subject::VISUAL_DEFAULT));
}

void TemplatesNameWhatExists(const CheckedContent& a_content) {
    // The text fields that hold a template's address, and the one that holds a projectile's id.
    static constexpr std::string_view AddressFields[] = {"m_spawnOnDestroy", "m_spawnOnDamage", "m_spawnMe",
                                                         "ResVFXAsyncAssetPath"};
    // Static, like the array above, so that the lambdas below can use both without capturing them.
    static constexpr std::string_view ProjectileField = "m_spawnMePlease";
    a_content.ForEachObject([](std::string_view a_file, const Object& a_object) {
        for (const std::unique_ptr<Component>& component : a_object.Components()) {
            // Without a factory there is no visitTexts to list the component's fields.
            const ComponentFactory* factory = component->Meta().factory;
            if (!factory) continue;
            const std::string where = fmt::format("{} {}", a_file, a_object.Path());
            // Fields are matched by name alone, whatever component they belong to. A field renamed
            // in its component but not in the lists above would no longer be checked, and no error
            // would tell of it.
            factory->visitTexts(*component, [&](std::string_view a_field, const std::string& a_text) {
                if (a_text.empty()) return;
                if (std::ranges::find(AddressFields, a_field) != std::end(AddressFields))
                    RequireTemplate(where, a_text);
                else if (a_field == ProjectileField)
                    RequireTemplate(where, ProjectileBase::Address(a_text));
            });
        }
    });
}

void StartShopAndAchievementsNameWhatExists(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    for (const Item& item : configs->start->initialItems) a_content.RequireShownItem("start", item);
    for (const ItemsList& loadout : configs->start->initialSquadItems)
        for (const Item& item : loadout.items) a_content.RequireShownItem("start", item);

    // Ties each shop list to the one type it may hold, so a melee gun's id in `rangeGuns` is
    // logged unless a range gun has that id too. The pointers avoid copying the lists.
    const std::pair<EquipmentData::EType, const std::vector<std::string>*> lists[] = {
        {EquipmentData::EType::BODY, &configs->shop->bodies},
        {EquipmentData::EType::GUN_MELEE, &configs->shop->meleeGuns},
        {EquipmentData::EType::GUN_RANGE, &configs->shop->rangeGuns}};
    for (const auto& [type, ids] : lists)
        for (const std::string& id : *ids)
            if (!configs->equipment->Get(type, id, false))
                Log::Error("shop: {} is no equipment of type {}", id, EnumName(type));
    // The cost is an item as well, so it needs a record, an icon and a title; it is asked for with
    // the flag both off and on.
    a_content.RequireShownItem("shop", configs->shop->GetShopEquipmentCost(0, false));
    a_content.RequireShownItem("shop", configs->shop->GetShopEquipmentCost(0, true));
    for (const EquipmentUpgradeData& upgrade : configs->equipmentUpgrade->data)
        a_content.RequireShownItem(fmt::format("equipment upgrade {}", EnumName(upgrade.type)), upgrade.upCostItem);

    // An achievement may have no valid reward, and is then passed over instead of being logged.
    for (const AchievementData& achievement : configs->achievements->data)
        if (ItemStatics::IsValid(achievement.reward))
            a_content.RequireShownItem(fmt::format("achievement {} level {}", achievement.id, achievement.level),
                                       achievement.reward);
}

} // namespace Qelvar::Drive::Check
