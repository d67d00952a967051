#include "tools/drive/sweep/Verdict.h"

#include "platform/core/Strings.h"
#include "tools/drive/sweep/SaveFile.h"

namespace Qelvar::Drive {

namespace {

using Platform::ParseInt;
using Value = std::optional<std::string>;

Value Get(const Holdings& a_held, const std::string& a_key) {
    const auto found = a_held.find(a_key);
    return found == a_held.end() ? std::nullopt : Value(found->second);
}

std::string Say(const Value& a_value) {
    return a_value ? *a_value : "not held";
}

/// The first few, and how many more.
std::string Some(const std::vector<std::string>& a_items, std::size_t a_most = 2) {
    std::string said = fmt::format("{}", fmt::join(a_items | std::views::take(a_most), "; "));
    if (a_items.size() > a_most) said += fmt::format(" (and {} more)", a_items.size() - a_most);
    return said;
}

bool IsHeldInGame(std::string_view a_key) {
    const std::string_view record = Hold::RecordOf(a_key);
    return Hold::IsHeldInGame(record) || record == Hold::Pieces || a_key == Hold::LanguageAsRead;
}

/// A value that could have been written where the other stood: a number for a number, an empty list for a list, or
/// an empty object for a container of entries (a store's type that holds nothing), though not for an entry's fields.
bool IsOfOneKind(const OrderedJson& a_value, const OrderedJson& a_was) {
    const auto isContainer = [](const OrderedJson& a_node) {
        return a_node.is_object() && !a_node.empty() &&
               std::ranges::all_of(a_node, [](const OrderedJson& a_entry) { return a_entry.is_structured(); });
    };
    return (a_value.is_number() && a_was.is_number()) || (a_value.is_string() && a_was.is_string()) ||
           (a_value.is_boolean() && a_was.is_boolean()) || (a_value.is_array() && a_was.is_array()) ||
           (a_value.is_object() && isContainer(a_was));
}

/// The amounts of a store's item and the level and progress of an achievement, as the sweep's holdings say them,
/// by the field's name: a count that cannot be less than 0.
std::optional<std::string> CountIn(std::string_view a_held, std::string_view a_field) {
    const std::vector<std::string_view> store = Platform::Split(a_held, '/');
    const std::vector<std::string_view> honor = Platform::Split(a_held, ' ');
    if (a_field == "amount" && store.size() == 2) return std::string(store[0]);
    if (a_field == "max" && store.size() == 2) return std::string(store[1]);
    if (a_field == "level" && honor.size() == 3) return std::string(honor[0]);
    if (a_field == "currentProgress" && honor.size() == 3) return std::string(honor[1]);
    return std::nullopt;
}

/// What the game keeps for content that it lacks, another version's say, it tells on every launch while it lacks it: a
/// notice of what is kept, which needs no copy and is no repair.
bool IsNoticeOfKeptContent(const std::string& a_line) {
    return a_line.find("keeps what the content does not know") != std::string::npos ||
           a_line.find("is unknown and stays behind") != std::string::npos;
}

} // namespace

std::vector<std::string> NewLines(const std::vector<std::string>& a_lines, const std::vector<std::string>& a_usual) {
    std::vector<std::string> usual = a_usual;
    std::vector<std::string> lines;
    for (const std::string& line : a_lines) {
        if (const auto found = std::ranges::find(usual, line); found != usual.end())
            usual.erase(found);
        else
            lines.push_back(line);
    }
    return lines;
}

Verdict::Verdict(const Change& a_change, const Outcome& a_outcome, const Undamaged& a_undamaged, bool a_played)
    : m_change(a_change), m_outcome(a_outcome), m_undamaged(a_undamaged), m_played(a_played) {
    switch (a_outcome.end) {
    case Outcome::EEnd::Hung: m_findings.push_back({"a hang", ""}); return;
    case Outcome::EEnd::Crashed: m_findings.push_back({"a crash", a_outcome.crash}); return;
    case Outcome::EEnd::Reported: break;
    }
    if (!a_outcome.first || !a_outcome.second) {
        m_findings.push_back({"the game refusing to start", a_outcome.failure});
        return;
    }
    CompareValues();
    CountWarnings();
}

void Verdict::CompareValues() {
    const Outcome& usual = m_undamaged.save;
    std::vector<std::string> lost;
    std::vector<std::string> unkept;
    std::set<std::string> changed;
    for (const bool isSecond : {false, true}) {
        const Holdings& held = isSecond ? *m_outcome.second : *m_outcome.first;
        const Holdings& expected = isSecond ? *usual.second : *usual.first;
        const Holdings& fromBackup = isSecond ? *m_undamaged.backup.second : *m_undamaged.backup.first;
        std::set<std::string> keys;
        for (const Holdings* holdings : {&held, &expected})
            for (const std::string& key : *holdings | std::views::keys) keys.insert(key);
        for (const std::string& key : keys) {
            if (m_change.isChosenAnew && Hold::RecordOf(key) == Hold::SelectedLevel) continue;
            const Value value = Get(held, key);
            const Value wanted = Get(expected, key);
            if (const auto must = m_change.musts.find(key); must != m_change.musts.end()) {
                if (value != must->second)
                    unkept.push_back(fmt::format("{} is {}, not {}", key, Say(value), must->second));
                continue;
            }
            if (value == wanted || (m_change.MayBeFromBackup(key) && value == Get(fromBackup, key))) continue;
            if (m_change.MayDiffer(key)) {
                const bool isEntry = std::ranges::any_of(
                    m_change.entries, [&](const std::string& a_entry) { return Hold::Covers(a_entry, key); });
                if (isEntry) changed.insert(key);
                continue;
            }
            const bool isNewcomer =
                !wanted && std::ranges::any_of(m_change.newcomers,
                                               [&](const std::string& a_prefix) { return key.starts_with(a_prefix); });
            // What waits to be shown, the lobby shows again.
            if (isNewcomer || (!wanted && Hold::RecordOf(key) == Hold::NewItems)) continue;
            if (m_change.MayGrow(key) && value && wanted && ParseInt(*value) >= ParseInt(*wanted)) continue;
            // What the undamaged run's own level moved, a damaged squad may move otherwise, and it may move what the
            // other did not, so long as the first launch held it as the undamaged one did; it must still be there.
            const Value before = Get(*m_outcome.first, key);
            const bool isMovedByPlay =
                isSecond && m_played &&
                (Get(*usual.first, key) != wanted || (before != value && before == Get(*usual.first, key)));
            if (isMovedByPlay && (value || !wanted)) continue;
            // What only the undamaged run's level made, a level played on another save need not make.
            if (isSecond && m_played && !Get(*usual.first, key)) continue;
            lost.push_back(fmt::format("{}{} is {}, not {}", key, isSecond ? " at the second launch" : "", Say(value),
                                       Say(wanted)));
        }
    }
    if (!lost.empty()) m_findings.push_back({"another value lost", Some(lost)});
    if (!unkept.empty()) m_findings.push_back({"a new member dropped", Some(unkept)});

    // A mend stays mended: what the second launch holds of the entry is what the first did, unless play moved it.
    std::vector<std::string> undone;
    for (const std::string& key : changed) {
        const Value first = Get(*m_outcome.first, key);
        const Value second = Get(*m_outcome.second, key);
        const bool isMovedByPlay = Get(*usual.first, key) != Get(*usual.second, key);
        if (first != second && !isMovedByPlay)
            undone.push_back(fmt::format("{} was {}, is {}", key, Say(first), Say(second)));
        if (IsHeldInGame(key)) m_isChangedInGame = true;
        const bool isFirst = first != Get(*usual.first, key);
        m_changed.push_back(fmt::format("{}{} is {}, not {}", key, isFirst ? "" : " at the second launch",
                                        Say(isFirst ? first : second),
                                        Say(Get(isFirst ? *usual.first : *usual.second, key))));
    }
    if (!undone.empty()) m_findings.push_back({"the mend did not last", Some(undone)});
}

bool Verdict::IsTakenAsWritten() const {
    const std::optional<OrderedJson>& value = m_change.value;
    if (!value || !IsOfOneKind(*value, m_change.was)) return false;
    const std::optional<OrderedJson> record = SaveFile(m_outcome.save).Record(m_change.record);
    const OrderedJson::json_pointer pointer(m_change.pointer);
    if (!record) return false;
    // The game need not write a container that holds nothing.
    const bool isEmpty = value->is_structured() && value->empty();
    const bool isWritten = record->contains(pointer) ? (*record)[pointer] == *value : isEmpty;
    if (!isWritten) return false;
    // Where the game's own holding shows the value, it must be the one written, and a count no less than 0.
    const std::string field = m_change.pointer.substr(m_change.pointer.rfind('/') + 1);
    // Before a level played, which may move it as it moves any other.
    const Value held = m_change.entries.empty() ? std::nullopt : Get(*m_outcome.first, m_change.entries.front());
    const std::optional<std::string> count = held ? CountIn(*held, field) : std::nullopt;
    return !count || (value->is_number_integer() && value->get<std::int64_t>() >= 0 && *count == value->dump());
}

void Verdict::CountWarnings() {
    std::vector<std::string> first = NewLines(m_outcome.firstLines, m_undamaged.save.firstLines);
    std::vector<std::string> second = NewLines(m_outcome.secondLines, m_undamaged.save.secondLines);
    std::erase_if(first, IsNoticeOfKeptContent);
    std::erase_if(second, IsNoticeOfKeptContent);
    const auto copies = std::ranges::count_if(
        m_outcome.files, [](const std::string& a_name) { return a_name.find(".damaged") != std::string::npos; });

    if (m_change.kind == Change::EKind::Sound) {
        if (!first.empty()) m_findings.push_back({"a warning for what is sound", Some(first, 1)});
        if (copies > 0) m_findings.push_back({"a copy kept of what is sound", ""});
    } else if (first.size() > 1) {
        m_findings.push_back({"more than one warning", fmt::format("{}: {}", first.size(), Some(first))});
    }
    if (!second.empty()) m_findings.push_back({"a warning on the second launch", Some(second, 1)});
    if (copies > 1) m_findings.push_back({"a second .damaged copy", fmt::format("{} copies", copies)});
    if (m_change.kind != Change::EKind::Damage) return;

    // A save that the game never read holds the change as it was made, and the game holds nothing else of it.
    m_isUnread = m_change.memberText && m_outcome.memberText == m_change.memberText && !m_isChangedInGame &&
                 first.empty() && copies == 0 && m_findings.empty();
    if (m_isUnread) return;
    if (first.empty() && copies == 0 && !m_changed.empty()) {
        m_isTaken = IsTakenAsWritten();
        if (!m_isTaken) m_findings.push_back({"no warning and no copy", Some(m_changed)});
    }
    if (!first.empty() && copies == 0) m_findings.push_back({"a warning but no copy", Some(first, 1)});
}

} // namespace Qelvar::Drive
