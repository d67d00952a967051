/*
 * Takes stock of a player's progress as a flat map of text keys and values, so that two states can
 * be compared key by key. One half asks the running game for its stores, squad and achievements;
 * the other reads the save in the data folder and takes the remaining members apart into single
 * values. The same list of records divides the work: the file half skips what the game half
 * answers for. The helpers at the end work on the keys that both halves build.
 */
#include "tools/drive/sweep/Holdings.h"

#include "framework/achievements/Achievements.h"
#include "framework/persistence/Persistence.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/statics/ItemKinds.h"
#include "tools/drive/sweep/SaveFile.h"

#include <fstream>

namespace Qelvar::Drive::Hold {

namespace {

namespace fs = std::filesystem;

// The limit stands beside the amount, 3 of at most 10 giving "3/10", so a change to either one
// shows.
std::string Amounts(const Corvel::Item& a_item) {
    return fmt::format("{}/{}", a_item.amount, a_item.max);
}

// Goes down to the single values and lengthens the pointer at each step: {"a":[5,7]} in record R
// becomes "R /a/0" = 5 and "R /a/1" = 7. An empty object or array counts as a value itself, or it
// would leave no key at all.
void Flatten(const OrderedJson& a_json, const std::string& a_record, const std::string& a_pointer, Holdings& o_held) {
    if (a_json.is_object() && !a_json.empty()) {
        for (const auto& [name, value] : a_json.items()) Flatten(value, a_record, a_pointer + '/' + name, o_held);
    } else if (a_json.is_array() && !a_json.empty()) {
        for (std::size_t i = 0; i < a_json.size(); ++i)
            Flatten(a_json[i], a_record, fmt::format("{}/{}", a_pointer, i), o_held);
    } else {
        o_held[a_pointer.empty() ? a_record : a_record + ' ' + a_pointer] = a_json.dump();
    }
}

std::string ReadFile(const fs::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

bool IsHeldInGame(std::string_view a_record) {
    return a_record == PlayerStore || a_record == NewItems || a_record == Squad || a_record == Achievements;
}

Holdings InGame() {
    Holdings held;
    std::map<std::string, int> pieces;
    const auto holdStore = [&](const std::string& a_owner, const Corvel::ItemStore& a_store, bool a_ownsPieces) {
        for (const Corvel::Item& item : a_store.Items()) {
            held[fmt::format("{} {}", a_owner, item.TypeIDPair())] = Amounts(item);
            if (a_ownsPieces && QelvarStatics::IsEquipment(item)) pieces[item.TypeIDPair()] += item.amount;
        }
    };
    // Reading the squad may give the player back what nobody wears, so that comes first.
    const SquadDataPtr squad = GameInstance::SquadData();
    holdStore(std::string(PlayerStore), *GameInstance::Store(), true);
    holdStore(std::string(NewItems), *GameInstance::NewItemsForUIProcessing(), false);
    for (const SubjectState& member : squad->subjects) {
        // Members are known by their outfits, which are not shared. A member read from an empty entry may have no
        // store at all.
        const std::vector<Corvel::Item> bodies =
            member.equipmentStore ? member.equipmentStore->Items("EQUIP_BODY") : std::vector<Corvel::Item>();
        const std::string name =
            fmt::format("{} member {}", Squad, bodies.empty() ? "without a body" : bodies.front().id);
        // The id is the value and the body makes the key, so a member whose id changes shows as a
        // changed value under the same key.
        held[name] = member.equipmentStore ? member.id : member.id + " (with no store)";
        if (member.equipmentStore) holdStore(name, *member.equipmentStore, true);
    }
    // Two in the player's store and one worn by a member make 3, so handing a piece over leaves
    // this total alone. The new items are left out of the count.
    for (const auto& [piece, amount] : pieces) held[fmt::format("{} {}", Pieces, piece)] = std::to_string(amount);
    const auto* achievements = GameInstance::I().GetComponent<Corvel::Achievements>();
    for (const auto& [id, entry] : achievements->UserAchData()->dataTable)
        held[fmt::format("{} {}", Achievements, id)] =
            fmt::format("{} {} [{}]", entry->level, entry->currentProgress, fmt::join(entry->unclaimedReward, ","));
    held[std::string(LanguageAsRead)] = std::to_string(static_cast<int>(Corvel::Persistence::ELang()));
    return held;
}

Holdings InFile(const fs::path& a_dataFolder) {
    Holdings held;
    const fs::path path = a_dataFolder / SaveItself;
    std::error_code error;
    // The link itself is looked at, not its target, so a link in the save's place is "not a file"
    // even when it leads to one.
    if (!fs::is_regular_file(fs::symlink_status(path, error))) {
        held[std::string(SaveItself)] = fs::exists(fs::symlink_status(path, error)) ? "not a file" : "absent";
        return held;
    }
    const std::string text = ReadFile(path);
    const SaveFile file(text);
    if (file.Members().empty()) held[std::string(SaveItself)] = "does not read";
    for (const auto& [member, value] : file.Members().items()) {
        const std::optional<std::string> record = SaveFile::RecordOf(member);
        const std::string name = record.value_or(member);
        if (IsHeldInGame(name)) continue;
        if (!record) {
            // A plain text may hold JSON: the visits do, and so does a record that was never scrambled.
            const OrderedJson inner =
                value.is_string() ? OrderedJson::parse(value.get<std::string>(), nullptr, false) : value;
            // Text that does not parse is held as the string it is. Text that does parse is held
            // as its content, so the string "12" and the number 12 look alike here.
            Flatten(inner.is_discarded() ? value : inner, name, "", held);
        } else if (const std::optional<OrderedJson> json = file.Record(*record)) {
            Flatten(*json, name, "", held);
        } else {
            held[name] = "does not read";
        }
    }
    return held;
}

std::string_view RecordOf(std::string_view a_key) {
    // With no space in the key, find gives npos and the whole key is the record.
    return a_key.substr(0, a_key.find(' '));
}

bool Covers(std::string_view a_entry, std::string_view a_key) {
    if (a_key == a_entry) return true;
    // The key is longer than the entry here, since equal ones have returned, so the index is in
    // range. The separator keeps "R /a/1" from covering "R /a/12", while "R /a/1/b" is covered.
    return a_key.starts_with(a_entry) && (a_key[a_entry.size()] == ' ' || a_key[a_entry.size()] == '/');
}

} // namespace Qelvar::Drive::Hold
