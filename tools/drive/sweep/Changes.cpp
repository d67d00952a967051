#include "tools/drive/sweep/Changes.h"

#include "framework/core/Constants.h"
#include "platform/core/Strings.h"
#include "tools/drive/sweep/SaveFile.h"

#include <fstream>

#include <sys/stat.h>

namespace Qelvar::Drive {

namespace {

namespace fs = std::filesystem;
using Corvel::Constants::SaveKeys::USER_KEY;
using Pointer = OrderedJson::json_pointer;

/// What each field, and each record as a whole, is set to in turn.
const std::vector<OrderedJson>& Values() {
    static const std::vector<OrderedJson> values = {
        nullptr, OrderedJson::object(), OrderedJson::array(), "", 0, -1, 1e30, "sweep", true};
    return values;
}

/// The containers whose every entry is a kind of its own: a store's types, and the achievements.
bool IsEveryEntryAKind(std::string_view a_name) {
    return a_name == "Data" || a_name == "dataTable";
}

/// An object that holds entries rather than fields: each of its values is an object or a list.
bool IsContainer(const OrderedJson& a_node) {
    if (a_node.is_array()) return true;
    return a_node.is_object() && !a_node.empty() &&
           std::ranges::all_of(a_node, [](const OrderedJson& a_value) { return a_value.is_structured(); });
}

/// Calls back with every place that the sweep changes, below the node: every field of a record or of an entry, and
/// one entry of each kind in a container (two of a list, whose first often stands apart, as the squad's leader does).
void Walk(const OrderedJson& a_node, const std::string& a_pointer, std::string_view a_name, bool a_isRecord,
          const std::function<void(const std::string&)>& a_visit) {
    if (!a_node.is_structured()) return;
    const bool takesAll = a_isRecord || !IsContainer(a_node) || IsEveryEntryAKind(a_name);
    if (a_node.is_array()) {
        for (std::size_t i = 0; i < std::min<std::size_t>(a_node.size(), 2); ++i) {
            const std::string pointer = fmt::format("{}/{}", a_pointer, i);
            a_visit(pointer);
            Walk(a_node[i], pointer, "", false, a_visit);
        }
        return;
    }
    for (const auto& [key, value] : a_node.items()) {
        const std::string pointer = fmt::format("{}/{}", a_pointer, key);
        a_visit(pointer);
        Walk(value, pointer, key, false, a_visit);
        if (!takesAll) break;
    }
}

std::vector<std::string> Segments(std::string_view a_pointer) {
    std::vector<std::string> segments;
    for (const std::string_view segment : Platform::Split(a_pointer, '/'))
        if (!segment.empty()) segments.emplace_back(segment);
    return segments;
}

std::string Quoted(const OrderedJson& a_value) {
    return a_value.dump();
}

/// What a change at the place may cost: its entry, as the sweep's holdings name it.
void JudgeEntry(Change& o_change, const std::string& a_record, const OrderedJson& a_json,
                const std::string& a_pointer) {
    const std::vector<std::string> at = Segments(a_pointer);
    const auto wholeRecord = [&] {
        o_change.fromBackup.push_back(a_record);
        // A record that is one value is its own entry.
        if (!a_json.is_structured()) o_change.entries.push_back(a_record);
    };
    if (a_record.starts_with("ItemStore_")) {
        if (at.size() < 2 || at[0] != "Data") return wholeRecord();
        const bool ownsPieces = a_record == Hold::PlayerStore && at[1].starts_with("EQUIP");
        const auto item = [&](const std::string& a_id) {
            const std::string pair = at[1] + '_' + a_id;
            o_change.entries.push_back(fmt::format("{} {}", a_record, pair));
            if (ownsPieces) o_change.entries.push_back(fmt::format("{} {}", Hold::Pieces, pair));
        };
        // More squad slots bring recruits, who wear the spares.
        if (a_record == Hold::PlayerStore && at[1] == "SQUAD") {
            o_change.prefixes.push_back(fmt::format("{} EQUIP_", Hold::PlayerStore));
            o_change.newcomers.push_back(fmt::format("{} member ", Hold::Squad));
            o_change.mayGrow.push_back(fmt::format("{} ", Hold::Pieces));
        }
        if (at.size() >= 3) return item(at[2]);
        const OrderedJson& group = a_json["Data"][at[1]];
        if (group.is_object())
            for (const auto& [id, entry] : group.items()) item(id);
        return;
    }
    if (a_record == Hold::Squad) {
        if (at.size() < 2 || at[0] != "subjects") return wholeRecord();
        const OrderedJson member = a_json.value(Pointer(fmt::format("/subjects/{}", at[1])), OrderedJson());
        const OrderedJson store = member.value(Pointer("/equipmentStore/Data"), OrderedJson());
        const OrderedJson bodies = store.value("EQUIP_BODY", OrderedJson());
        if (bodies.is_object() && !bodies.empty())
            o_change.entries.push_back(fmt::format("{} member {}", Hold::Squad, bodies.begin().key()));
        o_change.entries.push_back(fmt::format("{} member without a body", Hold::Squad));
        if (store.is_object())
            for (const auto& [type, group] : store.items())
                if (group.is_object())
                    for (const auto& [id, piece] : group.items())
                        o_change.entries.push_back(fmt::format("{} {}_{}", Hold::Pieces, type, id));
        // A member who is lost hands back the outfit, and a recruit may come to wear the spares; a leader without
        // one is handed the start's.
        o_change.prefixes.push_back(fmt::format("{} EQUIP_", Hold::PlayerStore));
        o_change.newcomers.push_back(fmt::format("{} member ", Hold::Squad));
        o_change.mayGrow.push_back(fmt::format("{} ", Hold::Pieces));
        return;
    }
    if (a_record == Hold::Achievements) {
        if (at.size() < 2 || at[0] != "dataTable") return wholeRecord();
        o_change.entries.push_back(fmt::format("{} {}", a_record, at[1]));
        return;
    }
    if (at.empty()) return wholeRecord();
    // The entry is the first place below a container; a field of a record stands for itself.
    std::string entry;
    const OrderedJson* node = &a_json;
    for (const std::string& segment : at) {
        // A record's own fields are no entries of it.
        const bool isEntry = node != &a_json && IsContainer(*node);
        entry += '/' + segment;
        if (isEntry) break;
        node = node->is_array() ? &(*node)[std::stoul(segment)] : &(*node)[segment];
    }
    o_change.entries.push_back(fmt::format("{} {}", a_record, entry));
}

/// The values that the game works out again from a record, and that follow a change to it: the achievements that
/// count what the player owns, the one that counts the levels of all the others, and when the player was last asked
/// for a rating, which follows the answer.
const std::map<std::string_view, std::vector<std::string_view>>& Consequences() {
    static const std::map<std::string_view, std::vector<std::string_view>> consequences = {
        {Hold::PlayerStore,
         {"Corvel_Achievements ACH_COLLECT_GUNS_TOTAL", "Corvel_Achievements ACH_MEDALS_AMOUNT",
          "Corvel_Achievements ACH_ACHIEVEMENTS_AMOUNT"}},
        {Hold::Squad, {"Corvel_Achievements ACH_COLLECT_GUNS_TOTAL", "Corvel_Achievements ACH_ACHIEVEMENTS_AMOUNT"}},
        {Hold::Achievements, {"Corvel_Achievements ACH_ACHIEVEMENTS_AMOUNT"}},
        {"RateUsResult", {"RateUsLastShow"}},
    };
    return consequences;
}

/// A change to an entry moves what follows from it, and so does any change to what the game itself holds.
void AddConsequences(Change& o_change, const std::string& a_record) {
    const auto found = Consequences().find(a_record);
    if (found == Consequences().end() || (o_change.entries.empty() && !Hold::IsHeldInGame(a_record))) return;
    for (const std::string_view key : found->second) o_change.consequences.emplace_back(key);
}

class Lister {
public:
    Lister(const std::string& a_save, const std::string& a_backup) : m_backup(a_backup), m_file(a_save) {}

    std::vector<Change> List() {
        for (const auto& [member, value] : m_file.Members().items()) {
            if (member == USER_KEY) continue;
            if (const std::optional<std::string> record = SaveFile::RecordOf(member))
                ListRecord(*record);
            else
                ListPlain(member, value);
        }
        ListFile();
        return std::move(m_changes);
    }

private:
    Change& Add(std::string a_name, const SaveFile& a_file, std::string a_member) {
        Change& change = m_changes.emplace_back();
        change.name = std::move(a_name);
        change.save = a_file.Text();
        change.backup = m_backup;
        const auto member = a_file.Members().find(a_member);
        if (member != a_file.Members().end()) change.memberText = member->dump();
        change.isChosenAnew = a_member.starts_with(Hold::SelectedLevel);
        change.member = std::move(a_member);
        return change;
    }

    void ListRecord(const std::string& a_record) {
        const std::optional<OrderedJson> json = m_file.Record(a_record);
        const std::string member = SaveFile::ScrambledName(a_record);
        // What does not read in the save as given is no place to start from.
        if (!json) return;
        const auto setAt = [&](const std::string& a_pointer) {
            const OrderedJson& was = (*json)[Pointer(a_pointer)];
            for (const OrderedJson& value : Values()) {
                if (value == was) continue;
                OrderedJson changed = *json;
                changed[Pointer(a_pointer)] = value;
                SaveFile file = m_file;
                file.SetRecord(a_record, changed);
                Change& change = Add(
                    fmt::format("{} {} = {}", a_record, a_pointer.empty() ? "(all of it)" : a_pointer, Quoted(value)),
                    file, member);
                change.record = a_record;
                change.pointer = a_pointer;
                change.value = value;
                change.was = was;
                JudgeEntry(change, a_record, *json, a_pointer);
                AddConsequences(change, a_record);
            }
        };
        setAt("");
        Walk(*json, "", a_record, true, setAt);

        // The record as a member of the file.
        const OrderedJson scrambled = m_file.Members()[member];
        const std::pair<std::string, OrderedJson> forms[] = {
            {"null", nullptr}, {"a number", 5}, {"an empty text", ""}, {"not Base64", "not Base64!"}};
        for (const auto& [what, value] : forms) {
            SaveFile file = m_file;
            file.Members()[member] = value;
            Change& change = Add(fmt::format("{} as {}", member, what), file, member);
            change.fromBackup.push_back(a_record);
            AddConsequences(change, a_record);
        }
        SaveFile removed = m_file;
        removed.Members().erase(member);
        Change& gone = Add(fmt::format("{} removed", member), removed, member);
        gone.fromBackup.push_back(a_record);
        AddConsequences(gone, a_record);
        // The scrambled text under the plain name: the "_cr" lost.
        SaveFile lost = m_file;
        lost.Members().erase(member);
        lost.Members()[a_record] = scrambled;
        Change& unplain = Add(fmt::format("{} under its plain name, still scrambled", member), lost, a_record);
        unplain.fromBackup.push_back(a_record);
        AddConsequences(unplain, a_record);
        // A record from before scrambling, which is sound.
        SaveFile plain = m_file;
        plain.Members().erase(member);
        plain.Members()[a_record] = json->dump();
        Add(fmt::format("{} under its plain name as plain JSON", member), plain, a_record).kind = Change::EKind::Sound;
    }

    void ListPlain(const std::string& a_member, const OrderedJson& a_value) {
        const auto judge = [&](Change& o_change, const OrderedJson& a_json, const std::string& a_pointer) {
            JudgeEntry(o_change, a_member, a_json, a_pointer);
        };
        for (const OrderedJson& value : Values()) {
            if (value == a_value) continue;
            SaveFile file = m_file;
            file.Members()[a_member] = value;
            judge(Add(fmt::format("{} = {}", a_member, Quoted(value)), file, a_member), a_value, "");
        }
        // A text that holds JSON, as the visits do, is changed inside too.
        const OrderedJson inner =
            a_value.is_string() ? OrderedJson::parse(a_value.get<std::string>(), nullptr, false) : OrderedJson();
        if (!inner.is_structured()) return;
        Walk(inner, "", a_member, true, [&](const std::string& a_pointer) {
            const OrderedJson& was = inner[Pointer(a_pointer)];
            for (const OrderedJson& value : Values()) {
                if (value == was) continue;
                OrderedJson changed = inner;
                changed[Pointer(a_pointer)] = value;
                SaveFile file = m_file;
                file.Members()[a_member] = changed.dump();
                judge(Add(fmt::format("{} {} = {}", a_member, a_pointer, Quoted(value)), file, a_member), inner,
                      a_pointer);
            }
        });
    }

    void ListFile() {
        // A member of a kind that this version never writes, as a later one might keep, in both files.
        SaveFile later = m_file;
        later.Members()["FutureFlag"] = true;
        SaveFile laterBackup(m_backup);
        laterBackup.Members()["FutureFlag"] = true;
        Change& flag = Add("a member FutureFlag = true in the save and its backup", later, "FutureFlag");
        flag.backup = laterBackup.Text();
        flag.kind = Change::EKind::Sound;
        flag.musts["FutureFlag"] = "true";

        const std::string key(USER_KEY);
        const std::pair<std::string, std::optional<OrderedJson>> keys[] = {
            {"removed", std::nullopt}, {"empty", ""}, {"changed", "00000000-0000-4000-8000-000000000000"}};
        for (const auto& [what, value] : keys) {
            SaveFile file = m_file;
            if (value)
                file.Members()[key] = *value;
            else
                file.Members().erase(key);
            Add(fmt::format("the key {} {}", key, what), file, key).fromBackup.emplace_back("*");
        }

        using enum Change::EPlace;
        using enum Change::EObstacle;
        const std::pair<Change::EPlace, std::string_view> places[] = {
            {Save, "the save"}, {Backup, "its backup"}, {Temporary, "its temporary file"}};
        const std::pair<Change::EObstacle, std::string_view> obstacles[] = {
            {Pipe, "a pipe"}, {Folder, "a folder"}, {LoopingLink, "a link that loops"}};
        for (const auto& [place, where] : places) {
            for (const auto& [obstacle, what] : obstacles) {
                Change& change = Add(fmt::format("{} where {} goes", what, where), m_file, "");
                change.kind = Change::EKind::Obstacle;
                change.obstacle = {place, obstacle};
                if (place == Save) change.fromBackup.emplace_back("*");
            }
        }
    }

    const std::string& m_backup;
    SaveFile m_file;
    std::vector<Change> m_changes;
};

void WriteFile(const fs::path& a_path, std::string_view a_text) {
    std::ofstream file(a_path, std::ios::binary);
    file << a_text;
}

fs::path PathOf(Change::EPlace a_place, const fs::path& a_folder) {
    switch (a_place) {
    case Change::EPlace::Save: return a_folder / "preferences.json";
    case Change::EPlace::Backup: return a_folder / "preferences.json.bak";
    case Change::EPlace::Temporary: return a_folder / "preferences.json.tmp";
    }
    return {};
}

} // namespace

bool Change::MayDiffer(std::string_view a_key) const {
    const auto covers = [&](const std::string& a_entry) { return Hold::Covers(a_entry, a_key); };
    return std::ranges::any_of(entries, covers) || std::ranges::any_of(consequences, covers) ||
           std::ranges::any_of(prefixes, [&](const std::string& a_prefix) { return a_key.starts_with(a_prefix); });
}

bool Change::MayGrow(std::string_view a_key) const {
    return std::ranges::any_of(mayGrow, [&](const std::string& a_prefix) { return a_key.starts_with(a_prefix); });
}

bool Change::MayBeFromBackup(std::string_view a_key) const {
    const std::string_view owner = Hold::RecordOf(a_key);
    return std::ranges::any_of(fromBackup, [&](const std::string& a_record) {
        if (a_record == "*" || a_record == owner) return true;
        return owner == Hold::Pieces && (a_record == Hold::PlayerStore || a_record == Hold::Squad);
    });
}

std::vector<Change> ListChanges(const std::string& a_save, const std::string& a_backup) {
    return Lister(a_save, a_backup).List();
}

Change Unchanged(const std::string& a_save, const std::string& a_backup) {
    Change change;
    change.name = "undamaged";
    change.kind = Change::EKind::Sound;
    change.save = SaveFile(a_save).Text();
    change.backup = a_backup;
    return change;
}

void Prepare(const Change& a_change, const fs::path& a_folder) {
    fs::create_directories(a_folder);
    const std::optional<Change::EPlace> blocked =
        a_change.obstacle ? std::optional(a_change.obstacle->first) : std::nullopt;
    if (blocked != Change::EPlace::Save) WriteFile(PathOf(Change::EPlace::Save, a_folder), a_change.save);
    if (blocked != Change::EPlace::Backup && !a_change.backup.empty())
        WriteFile(PathOf(Change::EPlace::Backup, a_folder), a_change.backup);
    if (!a_change.obstacle) return;
    const fs::path path = PathOf(a_change.obstacle->first, a_folder);
    switch (a_change.obstacle->second) {
    case Change::EObstacle::Pipe: mkfifo(path.c_str(), 0600); break;
    case Change::EObstacle::Folder:
        fs::create_directory(path);
        WriteFile(path / "left-here", "");
        break;
    case Change::EObstacle::LoopingLink: fs::create_symlink(path.filename(), path); break;
    }
}

} // namespace Qelvar::Drive
