#include "game/flow/app/SaveRepair.h"

#include "framework/achievements/UserAchievementsData.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/flow/statics/ItemLists.h"

namespace Qelvar::SaveRepair {

namespace {

using Constants::Squad::MAX_SQUAD_SIZE;

/// What was wrong with one record, and what of it the content does not know. The log gets the first of each and a
/// count, however many there are.
class Faults {
public:
    void Add(std::string_view a_fault, std::string_view a_name) {
        if (m_count++ == 0) m_first = fmt::format("{} {:.60?}", a_fault, a_name);
    }
    void SetAside(std::string_view a_name) {
        if (m_setAside++ == 0) m_firstSetAside = fmt::format("{:.60?}", a_name);
    }

    bool Report(std::string_view a_record) const {
        if (m_setAside > 0)
            Log::Warning("The saved record {} keeps what the content does not know, unused: {} ({} in all)", a_record,
                         m_firstSetAside, m_setAside);
        if (m_count > 0) Log::Warning("The saved record {} was repaired: {} ({} in all)", a_record, m_first, m_count);
        return m_count > 0;
    }

private:
    std::string m_first;
    std::string m_firstSetAside;
    int m_count = 0;
    int m_setAside = 0;
};

/// Types and ids end up in addresses and in rich text.
bool IsPlainWord(std::string_view a_name) {
    constexpr std::size_t longest = 64;
    const auto isPlain = [](char a_char) {
        return (a_char >= 'A' && a_char <= 'Z') || (a_char >= 'a' && a_char <= 'z') ||
               (a_char >= '0' && a_char <= '9') || a_char == '_';
    };
    return a_name.size() <= longest && std::ranges::all_of(a_name, isPlain);
}

enum class EVerdict { USABLE, UNKNOWN, DAMAGED };

/// An equipment type that another version may have, or a piece that the configuration lacks, is unknown: only a name
/// that no version could use is damage.
EVerdict Judge(const Item& a_item, const QelvarConfigs& a_configs) {
    using enum EquipmentData::EType;
    if (!IsPlainWord(a_item.type) || !IsPlainWord(a_item.id)) return EVerdict::DAMAGED;
    if (!QelvarStatics::IsEquipment(a_item)) return EVerdict::USABLE;
    const std::string_view name = std::string_view(a_item.type).substr(Constants::Item::TYPE_EQUIP_PREFIX.size());
    const std::optional<EquipmentData::EType> type = ParseEnum<EquipmentData::EType>(name);
    if (!type) return name.empty() ? EVerdict::DAMAGED : EVerdict::UNKNOWN;
    if (*type == NONE || *type == AMOUNT) return EVerdict::DAMAGED;
    return a_configs.equipment->Get(*type, a_item.id, false) ? EVerdict::USABLE : EVerdict::UNKNOWN;
}

Item WithinBounds(Item a_item, int a_leastAmount) {
    const bool isSlots = a_item.type == Constants::Item::TYPE_SQUAD && a_item.id == Constants::Item::ID_SLOT;
    a_item.amount = std::clamp(a_item.amount, a_leastAmount, isSlots ? MAX_SQUAD_SIZE : MaxAmount);
    a_item.max = std::clamp(a_item.max, 0, QelvarStatics::IsEquipment(a_item) ? MaxUpgradeLevel : MaxAmount);
    return a_item;
}

/// A unit wears equipment only, and one piece of each type, known or not.
void RepairItems(ItemStore& o_store, bool a_worn, const QelvarConfigs& a_configs, Faults& o_faults) {
    const std::vector<Item> saved = o_store.Items();
    o_store.Clear();
    for (const Item& item : saved) {
        const auto isOfType = [&](const Item& a_other) { return a_other.type == item.type; };
        const bool hasPlace = !a_worn || (QelvarStatics::IsEquipment(item) && !o_store.Get(item.type) &&
                                          std::ranges::none_of(o_store.SetAsideItems(), isOfType));
        const EVerdict verdict = Judge(item, a_configs);
        if (!hasPlace || verdict == EVerdict::DAMAGED) {
            o_faults.Add("dropped the item", item.TypeIDPair());
            continue;
        }
        const Item bounded = WithinBounds(item, a_worn ? 1 : 0);
        if (bounded != item) o_faults.Add("a number was out of bounds in", item.TypeIDPair());
        if (verdict == EVerdict::USABLE) {
            o_store.Add(bounded);
        } else {
            o_faults.SetAside(item.TypeIDPair());
            o_store.SetAside(bounded);
        }
    }
}

void RepairRoles(std::vector<SubjectState>& o_members, const QelvarConfigs& a_configs, Faults& o_faults) {
    using Constants::Subject::ALLY;
    using Constants::Subject::PLAYER;
    const auto isKnown = [&](const SubjectState& a_member) { return !!a_configs.subjects->Get(a_member.id, false); };

    auto leader = std::ranges::find(o_members, PLAYER, &SubjectState::id);
    if (leader != o_members.begin() || o_members.empty()) {
        o_faults.Add("the squad did not begin with", PLAYER);
        if (leader == o_members.end()) leader = std::ranges::find_if(o_members, isKnown);
        if (leader == o_members.end()) leader = o_members.emplace(o_members.end());
        leader->id = PLAYER;
        std::rotate(o_members.begin(), leader, leader + 1);
    }
    if (std::ssize(o_members) > MAX_SQUAD_SIZE) {
        o_faults.Add("the squad was full before", o_members[MAX_SQUAD_SIZE].id);
        o_members.resize(MAX_SQUAD_SIZE);
    }
    for (SubjectState& member : o_members | std::views::drop(1)) {
        if (member.id == ALLY) continue;
        if (!isKnown(member)) {
            Log::Warning("The saved squad member {:.60?} is unknown and stays behind", member.id);
            continue;
        }
        o_faults.Add("made an ally of", member.id);
        member.id = ALLY;
    }
}

/// A recruit may well lack a gun, for it wears only what was spare.
void RepairLoadout(SubjectState& o_member, const QelvarConfigs& a_configs, Faults& o_faults) {
    const bool isLeader = o_member.id == Constants::Subject::PLAYER;
    if (!isLeader && o_member.id != Constants::Subject::ALLY) return;
    if (!o_member.equipmentStore) o_member.equipmentStore = std::make_shared<ItemStore>();
    RepairItems(*o_member.equipmentStore, true, a_configs, o_faults);

    if (a_configs.start->initialSquadItems.empty()) return;
    ItemStore& worn = *o_member.equipmentStore;
    for (const Item& piece : a_configs.start->initialSquadItems.front().items) {
        const bool isNeeded = isLeader || piece.type == Constants::Item::TYPE_EQUIP_BODY;
        if (!isNeeded || worn.Get(piece.type)) continue;
        // A piece that the content does not know stays the member's, and in play the start's piece stands in for it.
        if (std::ranges::any_of(worn.SetAsideItems(), [&](const Item& a_kept) { return a_kept.type == piece.type; }))
            continue;
        o_faults.Add("a member had no", piece.type);
        worn.Add(piece);
    }
}

/// A level, or the level of a waiting reward, that the configured ladder lacks, with numbers that another version could
/// have written: the entry waits, whole, for a ladder that can pay it.
bool AwaitsAnotherLadder(const AchievementData& a_entry, const AchievementsConfig& a_config) {
    const auto isPlausible = [](int a_number) { return a_number >= 0 && a_number <= MaxAmount; };
    const auto isLacking = [&](int a_level) { return !a_config.Get(a_entry.id, a_level, false); };
    // A waiting reward is never dropped, even from an entry that is damaged otherwise: that entry waits as it was, and
    // is mended once the ladder can pay it.
    if (std::ranges::any_of(a_entry.unclaimedReward, [&](int a_level) {
            return isPlausible(a_level) && a_level < a_entry.level && isLacking(a_level);
        }))
        return true;
    return isLacking(a_entry.level) && a_entry.level <= MaxAchievementLevel && isPlausible(a_entry.currentProgress) &&
           a_entry.minMax.x <= a_entry.minMax.y && IsPlainWord(a_entry.reward.TypeIDPair()) &&
           std::ranges::all_of(a_entry.unclaimedReward, isPlausible);
}

void RepairAchievement(AchievementData& o_entry, const AchievementsConfig& a_config, Faults& o_faults) {
    AchievementPtr sound = a_config.Get(o_entry.id, o_entry.level, true);
    const int progress = std::clamp(o_entry.currentProgress, 0, MaxAmount);
    if (!sound) sound = a_config.GetByProgress(o_entry.id, progress);
    if (!sound) return;
    sound->currentProgress = progress;
    sound->lastUpdateDT = o_entry.lastUpdateDT;
    for (const int level : o_entry.unclaimedReward)
        if (level < sound->level && a_config.Get(o_entry.id, level, false) &&
            std::ranges::count(sound->unclaimedReward, level) == 0)
            sound->unclaimedReward.push_back(level);

    // The range and the reward may differ from the configuration's for a good reason: they have been tuned since.
    if (o_entry.level == sound->level && o_entry.currentProgress == progress &&
        o_entry.unclaimedReward == sound->unclaimedReward && o_entry.minMax.x <= o_entry.minMax.y &&
        IsPlainWord(o_entry.reward.TypeIDPair()))
        return;
    o_faults.Add("rebuilt", o_entry.id);
    // What another version saved with the entry is no number of this one's to doubt.
    sound->unknownFields = std::move(o_entry.unknownFields);
    o_entry = *sound;
}

} // namespace

bool Repair(ItemStore& o_store, std::string_view a_record, const QelvarConfigs& a_configs) {
    Faults faults;
    RepairItems(o_store, false, a_configs, faults);
    return faults.Report(a_record);
}

bool Repair(SquadData& o_squad, const QelvarConfigs& a_configs) {
    Faults faults;
    RepairRoles(o_squad.subjects, a_configs, faults);
    for (SubjectState& member : o_squad.subjects) RepairLoadout(member, a_configs, faults);
    return faults.Report(Constants::SaveKeys::SQUAD_DATA);
}

bool Repair(UserAchievementsData& o_record, const AchievementsConfig& a_config) {
    Faults faults;
    for (const auto& [id, entry] : std::exchange(o_record.dataTable, {})) {
        if (!IsPlainWord(id)) {
            faults.Add("dropped", id);
            continue;
        }
        if (!a_config.Get(id, 0, false) || AwaitsAnotherLadder(*entry, a_config)) {
            faults.SetAside(id);
            o_record.SetAside(entry);
            continue;
        }
        RepairAchievement(*entry, a_config, faults);
        o_record.Add(entry);
    }
    return faults.Report("of achievements");
}

void ReturnUnworn(ItemStore& o_store, const SquadData& a_squad) {
    const auto isWorn = [&](const Item& a_piece) {
        return std::ranges::any_of(a_squad.subjects, [&](const SubjectState& a_member) {
            const ItemStore* worn = a_member.equipmentStore.get();
            const auto isIt = [&](const Item& a_kept) { return ExtensionMethods::TypeUIDEqual(a_kept, a_piece); };
            return worn && (worn->Has(a_piece) || std::ranges::any_of(worn->SetAsideItems(), isIt));
        });
    };
    // What the content does not know counts too: it is the player's once the content knows it again.
    std::vector<Item> pieces = QelvarStatics::GetEquipment(o_store);
    std::ranges::copy_if(o_store.SetAsideItems(), std::back_inserter(pieces), &QelvarStatics::IsEquipment);
    for (const Item& piece : pieces)
        if (piece.amount == 0 && !isWorn(piece)) o_store.Add({piece.type, piece.id, 1});
}

} // namespace Qelvar::SaveRepair
