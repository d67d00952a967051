/*
 * Tests the loaded configuration for values that are well formed on their own but would break play
 * when used together. Each rule takes the same CheckedContent, returns at once if it has no
 * configs, and keeps no state for the next rule, so every finding leaves through Log::Error and
 * none is returned. Most of the work is matching attribute ids between three places: the
 * attributes of subjects, those of equipment and its upgrades, and the modifiers parsed from
 * effect payloads. Where a rule also needs a template, it skips one that cannot be had and goes on
 * with the next entry.
 */
#include "framework/effects/EffectsConfig.h"
#include "game/combat/projectiles/ProjectileParabolic.h"
#include "game/combat/subjects/AISubject.h"
#include "game/combat/subjects/Health.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

#include <set>

namespace Qelvar::Drive::Check {

namespace {

using EModifierType = AttributeModifier::EModifierType;

// Sums the amounts, so one counter of 2 and two counters of 1 both give 2. A root without an
// AISubjectEnemy gives 0, the same as an enemy that has no such counter.
int BossFragments(const Object& a_template) {
    const auto* enemy = a_template.GetComponent<AISubjectEnemy>();
    int count = 0;
    if (enemy)
        for (const Item& item : enemy->KillCounters())
            if (item.type == Constants::Item::TYPE_STATS && item.id == Constants::Item::ID_BOSS_FRAG)
                count += item.amount;
    return count;
}

// Takes an AttributeId, to which the raw int keys of the sets and maps below convert, so callers
// can pass either.
std::string_view AttributeName(AttributeId a_id) {
    return EnumName(a_id.As<EAttributes>());
}

} // namespace

// The levels' lists decide who is a boss, and the template must agree in both directions: a listed
// subject needs the boss type, one fragment and a tracked HEALTH, while an unlisted one may add no
// fragments at all.
void BossesAreBossesAndCountOnce(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    // A set, because several levels may list the same boss. The loop below runs over the subjects,
    // so each boss is still judged once per subject record, and a listed id that no subject has
    // goes unreported here.
    std::set<std::string> bosses;
    for (const ActionLevelData& level : configs->levels->data) bosses.insert(level.boses.begin(), level.boses.end());
    for (const SubjectData& subject : configs->subjects->allData) {
        const Object* root = a_content.SubjectTemplate(subject);
        if (!root) continue;
        const std::string where = fmt::format("subject {}", subject.id);
        const int fragments = BossFragments(*root);
        if (!bosses.contains(subject.id)) {
            // Fragments that cancel out to 0 pass, since only the sum is compared.
            if (fragments != 0) Log::Error("{}: it is no boss but adds {}", where, Constants::Item::ID_BOSS_FRAG);
            continue;
        }
        if (!a_content.IsBoss(subject)) Log::Error("{}: the boss's template is not of type ENEMY_BOSS", where);
        // Both too few and too many are errors: no counter gives 0, and two counters of 1 give 2.
        if (fragments != 1)
            Log::Error("{}: the boss adds {} {} in place of one", where, fragments, Constants::Item::ID_BOSS_FRAG);
        // Two sources must agree here: the component on the template's root says which attribute
        // is tracked, and the subject's configuration gives the amount. The null test has to stay
        // first, as Tracked() is called on the same pointer.
        const auto* health = root->GetComponent<Health>();
        if (!health || health->Tracked() != EAttributes::HEALTH || subject.GetAttributeValue(EAttributes::HEALTH) <= 0)
            Log::Error("{}: the boss does not track a positive HEALTH", where);
    }
}

// Works in three independent passes: the PLAYER and ALLY subjects with their templates, then the
// effects of all BODY equipment, then the starting loadouts. The two sets built first serve only
// the first pass.
void SquadUnitsAreWhole(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    // An upgrade or an effect changes an attribute that the unit or its equipment has; any other change is lost.
    std::set<int> changed;
    // The union over all equipment, whichever unit wears it: an attribute that a single piece has
    // counts as carried for both units.
    std::set<int> carried;
    for (const EquipmentDataPtr& data : configs->equipment->data)
        for (const Attribute& attribute : data->baseAttributes) carried.insert(attribute.id.value);
    for (const EquipmentUpgradeData& upgrade : configs->equipmentUpgrade->data)
        for (const Attribute& attribute : upgrade.attributesPerLevel) changed.insert(attribute.id.value);
    // The payload of a SPAWN_OBJECT effect is not read as modifiers. A text that does not parse is
    // passed over here, because TimedEffectsUndoCleanly logs it.
    for (const EffectData& effect : configs->effects->allEffects)
        if (effect.type != EffectData::EType::SPAWN_OBJECT)
            for (const std::string& text : effect.payload)
                if (const std::optional<AttributeModifier> modifier = AttributeModifier::Parse(text))
                    changed.insert(modifier->attribute.value);

    for (const std::string_view id : {Constants::Subject::PLAYER, Constants::Subject::ALLY}) {
        const std::string where = fmt::format("subject {}", id);
        const SubjectData* subject = a_content.Subject(id);
        if (!subject) {
            Log::Error("{}: there is no such subject", where);
            continue;
        }
        if (subject->GetAttributeValue(EAttributes::LIVES) <= 0) Log::Error("{}: it needs LIVES above 0", where);
        // Only the ally needs a TIMER; the player is not held to it.
        if (id == Constants::Subject::ALLY && subject->GetAttributeValue(EAttributes::TIMER) <= 0)
            Log::Error("{}: it needs a TIMER above 0 to be revived", where);
        // If changed holds the ids 3 and 4 and carried holds 3, only 4 is looked up among the
        // subject's own attributes, and it is logged if it is not there either.
        for (const int attribute : changed)
            if (!carried.contains(attribute) && std::ranges::find(subject->attributes, AttributeId(attribute),
                                                                  &Attribute::id) == subject->attributes.end())
                Log::Error("{}: it lacks {}, which equipment or an effect changes", where, AttributeName(attribute));
        const Object* root = a_content.SubjectTemplate(*subject);
        // The template and its Subject component are both optional here: a null at either step
        // leads to a null items pointer, and the check of the starting items is skipped without an
        // error.
        const Subject* component = root ? root->GetComponent<Subject>() : nullptr;
        // The member is asked for by the text of its name, so a rename of m_initialItems has to be
        // repeated here.
        if (const auto* items = component ? AuthoredField<std::vector<Item>>(*component, "m_initialItems") : nullptr)
            for (const Item& item : *items)
                if (item.type.starts_with(Constants::Item::TYPE_EQUIP_PREFIX))
                    Log::Error("{}: its template lists {} in m_initialItems", where, item.ToString());
    }

    for (const EquipmentDataPtr& data : configs->equipment->data) {
        // Only a BODY has its payload looked up as an effect id. A null effect therefore means
        // another type of equipment or an id that was not found, and neither is an error of this
        // rule.
        const std::shared_ptr<EffectData> effect =
            data->type == EquipmentData::EType::BODY ? configs->effects->Get(data->payload, false) : nullptr;
        if (effect && effect->type == EffectData::EType::SPAWN_OBJECT)
            Log::Error("equipment BODY {}: a body's effect {} spawns objects", data->id, effect->id);
    }

    for (std::size_t i = 0; i < configs->start->initialSquadItems.size(); ++i) {
        const std::vector<Item>& loadout = configs->start->initialSquadItems[i].items;
        // An empty loadout is logged too, since none_of is true for an empty range. The unit
        // number in the message counts from 0.
        if (std::ranges::none_of(loadout, [](const Item& a_item) { return a_item.type == "EQUIP_BODY"; }))
            Log::Error("start: the loadout of unit {} has no body", i);
    }
}

// Only the presence of the AMMO id matters, not its value, so an entry of AMMO 0 is logged like
// any other. Ranged guns are the one kind of record that may hold it.
void AmmoHasOneSource(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    const auto namesAmmo = [](const std::vector<Attribute>& a_attributes) {
        return std::ranges::find(a_attributes, AttributeId(EAttributes::AMMO), &Attribute::id) != a_attributes.end();
    };
    for (const EquipmentUpgradeData& upgrade : configs->equipmentUpgrade->data)
        if (namesAmmo(upgrade.attributesPerLevel))
            Log::Error("equipment upgrade {}: an upgrade of AMMO zeroes the magazine", EnumName(upgrade.type));
    for (const EquipmentDataPtr& data : configs->equipment->data)
        if (data->type != EquipmentData::EType::GUN_RANGE && namesAmmo(data->baseAttributes))
            Log::Error("equipment {} {}: only a ranged gun may name AMMO", EnumName(data->type), data->id);
    // A missing subject is skipped, because SquadUnitsAreWhole already logs it.
    for (const std::string_view id : {Constants::Subject::PLAYER, Constants::Subject::ALLY})
        if (const SubjectData* subject = a_content.Subject(id); subject && namesAmmo(subject->attributes))
            Log::Error("subject {}: it names AMMO, which its gun names", id);
}

void CooldownsStayPositive(const CheckedContent& a_content) {
    const QelvarConfigs* configs = a_content.Configs();
    if (!configs) return;
    // Each row ties a gun type to the cooldown it must have, and the loop below runs every check
    // once per row. A melee gun that names only RANGE_COOLDOWN is thus logged as lacking its own.
    const std::pair<EquipmentData::EType, EAttributes> cooldowns[] = {
        {EquipmentData::EType::GUN_MELEE, EAttributes::MELEE_COOLDOWN},
        {EquipmentData::EType::GUN_RANGE, EAttributes::RANGE_COOLDOWN}};
    for (const auto& [type, cooldown] : cooldowns) {
        for (const EquipmentDataPtr& data : configs->equipment->data) {
            if (data->type != type) continue;
            const auto found = std::ranges::find(data->baseAttributes, AttributeId(cooldown), &Attribute::id);
            // A missing cooldown and one of 0 or less give the same error. The comparison with
            // end() must come first, or the iterator would be read past the last attribute.
            if (found == data->baseAttributes.end() || found->currentValue <= 0)
                Log::Error("equipment {} {}: it has no {} above 0", EnumName(type), data->id, EnumName(cooldown));
        }
        // Upgrades of every type are searched, not just those of guns. The amounts are per level
        // and add up: a cooldown of 1 lowered by 0.25 a level is at 0 after four levels. An amount
        // of 0 changes nothing and passes.
        for (const EquipmentUpgradeData& upgrade : configs->equipmentUpgrade->data)
            for (const Attribute& attribute : upgrade.attributesPerLevel)
                if (attribute.id == AttributeId(cooldown) && attribute.currentValue < 0)
                    Log::Error("equipment upgrade {}: it lowers {}, which enough upgrades take to 0",
                               EnumName(upgrade.type), EnumName(cooldown));
        // However many abilities are taken, a cooldown that is only ever multiplied by positive numbers or raised stays
        // above 0.
        for (const EffectData& effect : configs->effects->allEffects) {
            if (effect.type == EffectData::EType::SPAWN_OBJECT) continue;
            for (const std::string& text : effect.payload) {
                const std::optional<AttributeModifier> modifier = AttributeModifier::Parse(text);
                if (!modifier || modifier->attribute != AttributeId(cooldown)) continue;
                // A MULTIPLY by 0.8 taken ten times still leaves about 0.107 of the cooldown, so
                // it passes, while an ADD of -0.1 is logged. A SET is refused whatever its value,
                // as neither branch accepts it.
                const bool keepsItPositive = (modifier->type == EModifierType::MULTIPLY && modifier->value > 0) ||
                                             (modifier->type == EModifierType::ADD && modifier->value >= 0);
                if (!keepsItPositive)
                    Log::Error("effect {}: \"{}\" can take {} to 0 or below", effect.id, text, EnumName(cooldown));
            }
        }
    }
}

void LobbedShotsTakeSeconds(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    // A lobbed shot flies for PROJECTILE_SPEED seconds; a bullet's speed there would keep it in the air for good.
    constexpr float LongestFlight = 5;
    for (const EquipmentDataPtr& data : a_content.Configs()->equipment->data) {
        const std::string address = ProjectileBase::Address(data->payload);
        // The template is looked for only when the record is a ranged gun, and it is fetched only
        // once it is known to exist. A payload without a template is passed over, not logged.
        if (data->type != EquipmentData::EType::GUN_RANGE || !Assets::Has<Template>(address)) continue;
        const Asset<Template> shot = Assets::Get<Template>(address);
        // A carrier hands its own record, and so its speed, to the lobbed shots that it launches.
        const auto lobs = [](const std::unique_ptr<Component>& a_component) {
            // The carrier is recognised by the text of its class name, so renaming that class
            // means changing this string as well.
            return a_component->Meta().IsA(ProjectileParabolic::StaticMeta) ||
                   a_component->Meta().name == "ProjectileMultiSpawn";
        };
        // Only components on the template's root are searched. A gun whose shot does not lob
        // leaves here, so no upper limit is put on its speed.
        if (!shot || std::ranges::none_of(shot->Root().Components(), lobs)) continue;
        const auto found =
            std::ranges::find(data->baseAttributes, AttributeId(EAttributes::PROJECTILE_SPEED), &Attribute::id);
        // A gun without the attribute counts as 0 seconds and fails the test below. A value of 1.5
        // or exactly 5 passes, and 12 is logged.
        const float seconds = found == data->baseAttributes.end() ? 0 : found->currentValue;
        if (seconds <= 0 || seconds > LongestFlight)
            Log::Error("equipment GUN_RANGE {}: it lobs its shots, so its PROJECTILE_SPEED of {} is no flight time "
                       "of up to {} seconds",
                       data->id, seconds, LongestFlight);
    }
}

// Judges each modifier on its own, then the timed ones together, and last the single effect
// INVULNERABILITY.
void TimedEffectsUndoCleanly(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    const EffectsConfig& effects = *a_content.Configs()->effects;
    // Maps an attribute id to the kinds of modifier that timed effects apply to it, gathered over
    // all effects, so a clash between two different effects is found too. For example, 100 doubled
    // and then raised by 10 is 210; halving first gives 105, and taking 10 off leaves 95 instead
    // of 100.
    std::map<int, std::set<EModifierType>> timedTypesOf;
    for (const EffectData& effect : effects.allEffects) {
        const std::string where = fmt::format("effect {}", effect.id);
        if (effect.type == EffectData::EType::SPAWN_OBJECT) continue;
        for (const std::string& text : effect.payload) {
            const std::optional<AttributeModifier> modifier = AttributeModifier::Parse(text);
            if (!modifier || modifier->attribute.value <= 0) {
                Log::Error("{}: \"{}\" is no modifier", where, text);
                continue;
            }
            // The parse test above holds for every modifier; the tests from here on concern only
            // effects that end, so one without a positive duration stops here.
            if (effect.duration <= 0) continue;
            timedTypesOf[modifier->attribute.value].insert(modifier->type);
            const EAttributes attribute = modifier->attribute.As<EAttributes>();
            if (modifier->type == EModifierType::SET) Log::Error("{}: a timed effect cannot undo a SET", where);
            if (attribute == EAttributes::HEALTH || attribute == EAttributes::LIVES)
                Log::Error("{}: a timed effect changes {}, which its end would give back", where,
                           AttributeName(modifier->attribute));
        }
    }
    // Undoing an ADD after a MULTIPLY, or the other way round, leaves the attribute changed.
    for (const auto& [attribute, types] : timedTypesOf)
        if (types.contains(EModifierType::ADD) && types.contains(EModifierType::MULTIPLY))
            Log::Error("effects: timed effects both add to and multiply {}", AttributeName(attribute));

    const std::string where = fmt::format("effect {}", Constants::Effects::INVULNERABILITY);
    const std::shared_ptr<EffectData> invulnerability = effects.Get(Constants::Effects::INVULNERABILITY, false);
    // One matching modifier in the payload is enough, and others may stand beside it. An ARMOR ADD
    // of 1 passes; an ADD of 0.5, a MULTIPLY or an ADD with the CLAMP flag does not.
    const auto isArmour = [](const std::string& a_text) {
        const std::optional<AttributeModifier> modifier = AttributeModifier::Parse(a_text);
        return modifier && modifier->attribute.As<EAttributes>() == EAttributes::ARMOR &&
               modifier->type == EModifierType::ADD && modifier->value >= 1 &&
               !HasFlag(modifier->flags, AttributeModifier::EPayloadFlags::CLAMP);
    };
    if (!invulnerability)
        Log::Error("{}: it does not exist", where);
    else if (invulnerability->type != EffectData::EType::ATTRIBUTE_MODIFIER || invulnerability->duration <= 0 ||
             std::ranges::none_of(invulnerability->payload, isArmour))
        Log::Error("{}: it must be a timed, unclamped ARMOR ADD of at least 1", where);
}

void ExperienceRisesStrictly(const CheckedContent& a_content) {
    if (!a_content.Configs()) return;
    const StartConfig& start = *a_content.Configs()->start;
    // The loop below reads the curve at index 1, so the list needs at least two entries. Returning
    // the call ends the rule after one message, before GetXPData is reached.
    if (start.xpProgress.size() < 2) return Log::Error("start: xpProgress has no curve at index 1");
    // The level-up loop stops for good at a level that takes no more experience than the one before.
    constexpr int Levels = 200;
    // Compares each level from 1 to 199 with the one before, and an equal amount is already an
    // error: with 100, 150, 150 it logs level 1 to 2. Only the first such step is reported.
    for (int level = 1; level < Levels; ++level)
        if (start.GetXPData(level, 1).w <= start.GetXPData(level - 1, 1).w)
            return Log::Error("start: xpProgress index 1 does not rise from level {} to {}", level - 1, level);
}

} // namespace Qelvar::Drive::Check
