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
/// count, however many there are. A fault that follows from one that the reading told is counted but not told again.
class Faults {
public:
    void Add(std::string_view a_fault, std::string_view a_name, bool a_isTold = false) {
        ++m_count;
        if (!a_isTold && m_told++ == 0) m_first = fmt::format("{} {:.60?}", a_fault, a_name);
    }
    void SetAside(std::string_view a_name) {
        if (m_setAside++ == 0) m_firstSetAside = fmt::format("{:.60?}", a_name);
    }

    bool Report(std::string_view a_record) const {
        if (m_setAside > 0)
            Log::Warning("The saved record {} keeps what the content does not know, unused: {} ({} in all)", a_record,
                         m_firstSetAside, m_setAside);
        if (m_told > 0) Log::Warning("The saved record {} was repaired: {} ({} in all)", a_record, m_first, m_told);
        return m_count > 0;
    }

private:
    std::string m_first;
    std::string m_firstSetAside;
    int m_count = 0;
    int m_told = 0;
    int m_setAside = 0;
};

enum class EVerdict { USABLE, UNKNOWN, DAMAGED };

/// An equipment type that another version may have, or a piece that the configuration lacks, is unknown: only a name
/// that no version could use is damage. The reading has dropped names that are not plain.
EVerdict Judge(const Item& a_item, const QelvarConfigs& a_configs) {
    using enum EquipmentData::EType;
    if (!QelvarStatics::IsEquipment(a_item)) return EVerdict::USABLE;
    const std::string_view name = std::string_view(a_item.type).substr(Constants::Item::TYPE_EQUIP_PREFIX.size());
    const std::optional<EquipmentData::EType> type = ParseEnum<EquipmentData::EType>(name);
    if (!type) return name.empty() ? EVerdict::DAMAGED : EVerdict::UNKNOWN;
    if (*type == NONE || *type == AMOUNT) return EVerdict::DAMAGED;
    return a_configs.equipment->Get(*type, a_item.id, false) ? EVerdict::USABLE : EVerdict::UNKNOWN;
}

/// The bounds of what the item is, within those that any item has, which the reading applied.
Item WithinBounds(Item a_item, int a_leastAmount) {
    const bool isSlots = a_item.type == Constants::Item::TYPE_SQUAD && a_item.id == Constants::Item::ID_SLOT;
    a_item.amount = std::clamp(a_item.amount, a_leastAmount, isSlots ? MAX_SQUAD_SIZE : Item::MaxAmount);
    a_item.max = std::clamp(a_item.max, 0, QelvarStatics::IsEquipment(a_item) ? MaxUpgradeLevel : Item::MaxAmount);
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
        if (bounded != item)
            o_faults.Add("a number was out of bounds in", item.TypeIDPair(), item.unknownFields.IsMended());
        if (verdict == EVerdict::USABLE) {
            o_store.Add(bounded);
        } else {
            o_faults.SetAside(item.TypeIDPair());
            o_store.SetAside(bounded);
        }
    }
}

/// The squad is a list by position: the first place is the leader's, and every other an ally's, or a member that other
/// content may know.
void RepairRoles(std::vector<SubjectState>& o_members, bool a_isTold, const QelvarConfigs& a_configs,
                 Faults& o_faults) {
    using Constants::Subject::ALLY;
    using Constants::Subject::PLAYER;
    const auto isKnown = [&](const SubjectState& a_member) { return !!a_configs.subjects->Get(a_member.id, false); };

    if (o_members.empty()) {
        o_faults.Add("the squad did not begin with", PLAYER, a_isTold);
        o_members.emplace_back().id = PLAYER;
    }
    for (SubjectState& member : o_members) {
        if (!member.id.empty()) continue;
        member.id = &member == &o_members.front() ? PLAYER : ALLY;
        o_faults.Add("gave its place's id to", member.id, member.unknownFields.IsMended());
    }
    if (SubjectState& leader = o_members.front(); leader.id != PLAYER) {
        o_faults.Add("made the leader of", leader.id, leader.unknownFields.IsMended());
        leader.id = PLAYER;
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
        o_faults.Add("a member had no", piece.type, o_member.unknownFields.IsMended());
        worn.Add(piece);
    }
}

/// A level that the configured ladder lacks, which another version could have: the entry waits, whole, for a ladder
/// that has it.
bool AwaitsAnotherLadder(const AchievementData& a_entry, const AchievementsConfig& a_config) {
    return a_entry.level != AchievementData::UnknownLevel && !a_config.Get(a_entry.id, a_entry.level, false);
}

/// The game levels up with every update and takes the new level's range with it. An entry saved with the range of the
/// level that its progress reaches, under a lower level, was damaged in its level. One whose range is another was saved
/// under a ladder tuned since, and its next update pays the levels that the ladder now says it reached.
bool IsBelowItsRange(const AchievementData& a_entry, const AchievementsConfig& a_config) {
    const AchievementPtr reached = a_config.GetByProgress(a_entry.id, a_entry.currentProgress);
    return reached->level > a_entry.level && reached->minMax.x == a_entry.minMax.x &&
           reached->minMax.y == a_entry.minMax.y;
}

/// The ladder's level data goes into the saved entry, which keeps the player's progress, time, waiting rewards and
/// whatever another version saved with it: the range and the reward may have been tuned since, for a good reason.
void RepairAchievement(AchievementData& o_entry, const AchievementsConfig& a_config, Faults& o_faults) {
    const bool isTold = o_entry.unknownFields.IsMended();
    const auto isPayable = [&](int a_level) { return a_level >= 0 && a_config.Get(o_entry.id, a_level, false); };
    const bool isLevelKnown = o_entry.level != AchievementData::UnknownLevel;
    if (!isLevelKnown) {
        // A waiting reward says that its level was completed.
        int level = a_config.GetByProgress(o_entry.id, o_entry.currentProgress)->level;
        for (const int waiting : o_entry.unclaimedReward)
            if (isPayable(waiting + 1)) level = std::max(level, waiting + 1);
        o_entry.level = level;
        o_faults.Add("worked out the level of", o_entry.id, isTold);
    } else if (IsBelowItsRange(o_entry, a_config)) {
        // The rewards up to the level that the entry was saved at were queued then, and what waits of them still waits.
        o_entry.level = a_config.GetByProgress(o_entry.id, o_entry.currentProgress)->level;
        o_faults.Add("raised to its progress the level of", o_entry.id, isTold);
    }
    o_entry.TakeLevel(*a_config.Get(o_entry.id, o_entry.level, false));
    // A progress that cannot be, or one below the level worked out, is the least that the level took. No update leaves
    // 0 above the level that starts there, for each that sets a progress sets at least 1; but another progress below
    // the start of a level that was saved is the game's own (a streak that began again), or a ladder tuned since.
    const bool isBelowStart = o_entry.currentProgress < o_entry.minMax.x;
    if (o_entry.currentProgress < 0 || (isBelowStart && (!isLevelKnown || o_entry.currentProgress == 0))) {
        if (isLevelKnown) o_faults.Add("mended the progress of", o_entry.id, isTold);
        o_entry.currentProgress = std::max(o_entry.minMax.x, 0);
    }

    std::vector<int> waiting;
    for (const int level : std::exchange(o_entry.unclaimedReward, {})) {
        if (level < 0 || level >= o_entry.level || std::ranges::count(waiting, level) > 0) {
            o_faults.Add("dropped a waiting reward that cannot be of", o_entry.id);
            continue;
        }
        waiting.push_back(level);
    }
    o_entry.unclaimedReward = std::move(waiting);
    for (const int level : std::vector(o_entry.unclaimedReward)) {
        if (isPayable(level)) continue;
        o_faults.SetAside(fmt::format("{} {}", o_entry.id, level));
        o_entry.SetAsideReward(level);
    }
}

} // namespace

bool Repair(ItemStore& o_store, std::string_view a_record, const QelvarConfigs& a_configs) {
    Faults faults;
    RepairItems(o_store, false, a_configs, faults);
    return faults.Report(a_record);
}

bool Repair(SquadData& o_squad, const QelvarConfigs& a_configs) {
    Faults faults;
    RepairRoles(o_squad.subjects, o_squad.unknownFields.IsMended(), a_configs, faults);
    for (SubjectState& member : o_squad.subjects) RepairLoadout(member, a_configs, faults);
    return faults.Report(Constants::SaveKeys::SQUAD_DATA);
}

bool Repair(UserAchievementsData& o_record, const AchievementsConfig& a_config) {
    Faults faults;
    for (const auto& [id, entry] : std::exchange(o_record.dataTable, {})) {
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
