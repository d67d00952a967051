/*
 * Tries changes to one save and reports which of them break a rule. The save and its backup are
 * read first, then the changes to them are listed and narrowed, and undamaged runs are made before
 * any changed one, because the verdicts compare against those. If the undamaged runs fail or
 * differ, the sweep stops there. Changes, tries and outcomes are matched by index alone, so their
 * order must stay the same. Every try gets a numbered folder under one temporary directory.
 */
#include "tools/drive/sweep/Sweep.h"

#include "platform/core/DateTime.h"
#include "platform/core/Strings.h"
#include "platform/core/TempDir.h"
#include "tools/drive/sweep/Changes.h"
#include "tools/drive/sweep/SaveFile.h"
#include "tools/drive/sweep/Verdict.h"

#include <fstream>

namespace Qelvar::Drive {

namespace {

namespace fs = std::filesystem;
using Platform::DateTime;

// Binary mode keeps the bytes as they are on disk. A file that does not open gives nothing, which
// callers tell apart from an empty one.
std::optional<std::string> ReadFile(const fs::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// The latest time that the files hold, in Unix seconds.
double LatestTime(const std::vector<std::string>& a_files) {
    // Stays 0 when no time is found, which Run takes to mean that no clock can be derived.
    double latest = 0;
    const std::function<void(const OrderedJson&)> look = [&](const OrderedJson& a_json) {
        if (a_json.is_structured()) {
            for (const OrderedJson& value : a_json) look(value);
            return;
        }
        if (!a_json.is_string()) return;
        const std::string& text = a_json.get_ref<const std::string&>();
        // A string may itself hold JSON, so it is parsed and searched in turn. Only an object or
        // array counts: "12" parses as a number and goes on to be tried as a date.
        const OrderedJson inner = OrderedJson::parse(text, nullptr, false);
        if (inner.is_structured()) return look(inner);
        // The forms are not exclusive: each one that parses is counted, and the latest wins.
        for (const std::optional<DateTime> time :
             {DateTime::Parse(text, "MM/dd/yyyy HH:mm"), DateTime::Parse(text), DateTime::ParseIso(text)})
            if (time) latest = std::max(latest, time->UnixSeconds());
    };
    for (const std::string& text : a_files) {
        const SaveFile file(text);
        for (const auto& [member, value] : file.Members().items()) {
            const std::optional<std::string> record = SaveFile::RecordOf(member);
            // A record is searched in its decrypted form; one that does not read is searched as
            // the plain member value instead.
            const std::optional<OrderedJson> json = record ? file.Record(*record) : std::nullopt;
            look(json ? *json : value);
        }
    }
    return latest;
}

/// The tries of one sweep, in folders of their own.
class Sweep {
public:
    Sweep(Session& a_session, const SweepOptions& a_options, Report& o_report)
        : m_session(a_session), m_options(a_options), m_report(o_report) {}

    void Run() {
        const auto started = std::chrono::steady_clock::now();
        if (!ReadPair()) return;
        std::vector<Change> changes = ListChanges(m_save, m_backup);
        // Names are checked against the full list, before `only` and `sample` narrow it, so a
        // filtered-out name is not mistaken for an unknown one.
        if (!m_options.named.empty() && !KeepNamed(changes)) return;
        changes = Choose(std::move(changes));
        if (m_options.list) {
            for (const Change& change : changes) fmt::print("{}\n", change.name);
            m_report.Add("changes", changes.size());
            return;
        }
        // Later than anything that the save holds, and far enough for a visit to count.
        constexpr double AnHour = 3600;
        const double latest = LatestTime({m_save, m_backup});
        // With a latest time of 1000 the clock is 4600; with none found it stays 0 rather than
        // becoming 3600.
        Runner runner(m_session.Options(), latest > 0 ? latest + AnHour : 0, m_options.jobs,
                      std::chrono::seconds(m_options.timeoutSeconds));

        const Change undamaged = Unchanged(m_save, m_backup);
        // The backup's text stands in the save's place with no backup beside it, which shows what
        // the game holds when it has only the backup to go by.
        const Change backupAlone = Unchanged(m_backup, "");
        std::vector<Try> tries;
        // The order fixes the indexes used below: 0 and 1 are the save and the backup without
        // play, 2 and 3 the same with play, and 4 the repeat.
        for (const bool play : {false, true}) {
            tries.push_back(Prepare(undamaged, play));
            tries.push_back(Prepare(backupAlone, play));
        }
        // Twice, to show that one run is like another.
        tries.push_back(Prepare(undamaged, false));
        const std::vector<Outcome> usual = runner.Run(tries);
        const Undamaged without = {usual[0], usual[1]};
        const Undamaged withPlay = {usual[2], usual[3]};
        if (!CheckUndamaged(usual)) return;

        // Emptied so that a try's index is again the index of its change.
        tries.clear();
        for (std::size_t i = 0; i < changes.size(); ++i)
            tries.push_back(Prepare(changes[i], Plays(i), changes[i].member));
        std::map<std::string, int> counts;
        int failed = 0;
        int unread = 0;
        int taken = 0;
        // Called as each try ends, so lines may print in another order than the changes; the index
        // finds the change and whether it was played.
        runner.Run(tries, [&](std::size_t a_index, const Outcome& a_outcome) {
            const bool played = tries[a_index].play;
            // A played try is held to the undamaged run that was also played, since a level moves
            // values by itself.
            const Verdict verdict(changes[a_index], a_outcome, played ? withPlay : without, played);
            if (verdict.IsUnread()) ++unread;
            if (verdict.IsTaken()) ++taken;
            if (verdict.Findings().empty()) return;
            ++failed;
            std::vector<std::string> said;
            for (const Finding& finding : verdict.Findings()) {
                // Counted per finding, while `failed` counts changes: one change that breaks two
                // rules adds 1 to `failed` and 1 to each rule.
                ++counts[finding.rule];
                said.push_back(finding.detail.empty() ? finding.rule
                                                      : fmt::format("{}: {}", finding.rule, finding.detail));
            }
            fmt::print("{}{}: {}\n", changes[a_index].name, played ? " (a level played)" : "", fmt::join(said, "; "));
            // Lets each line show while the sweep goes on, even when the output goes to a pipe or
            // file.
            std::fflush(stdout);
        });

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        m_report.Add("changes", changes.size());
        m_report.Add("failed", failed);
        m_report.Add("unread", unread);
        m_report.Add("taken", taken);
        m_report.Add("seconds", std::round(seconds * 10) / 10);
        m_report.Add("findings", counts);
        if (failed > 0) m_report.Fail(fmt::format("{} of {} changes to the save broke a rule", failed, changes.size()));
    }

private:
    bool ReadPair() {
        const std::optional<std::string> save = ReadFile(m_options.save);
        if (!save) return Fail(fmt::format("{} cannot be read", m_options.save.string()));
        m_save = *save;
        // The suffix is added to the whole name, giving `preferences.json.bak`, and on a copy of
        // the path, so the option itself stays as it was.
        if (const std::optional<std::string> backup = ReadFile(fs::path(m_options.save) += ".bak")) {
            m_backup = *backup;
            return true;
        }
        // The backup that one more launch leaves.
        Runner runner(m_session.Options(), LatestTime({m_save}) + 3600, 1,
                      std::chrono::seconds(m_options.timeoutSeconds));
        const Try launch = Prepare(Unchanged(m_save, ""), false);
        runner.Run({launch});
        // The save is read again along with the backup, because the launch may have rewritten it
        // and the two must belong together.
        const std::optional<std::string> after = ReadFile(launch.folder / "data" / "preferences.json");
        const std::optional<std::string> backup = ReadFile(launch.folder / "data" / "preferences.json.bak");
        if (!after) return Fail("one more launch on the save left no save");
        m_save = *after;
        // Without a backup from the launch, the save serves as its own.
        m_backup = backup.value_or(*after);
        return true;
    }

    /// Fails on a name that is no change of this save.
    bool KeepNamed(std::vector<Change>& o_changes) {
        const std::optional<std::string> text = ReadFile(m_options.named);
        if (!text) return Fail(fmt::format("{} cannot be read", m_options.named.string()));
        std::vector<Change> named;
        for (const std::string_view line : Platform::Split(*text, '\n')) {
            // Without a `#`, `find` gives npos and the whole line is kept. Blank and comment-only
            // lines are skipped.
            const std::string_view name = Platform::Trim(line.substr(0, line.find('#')));
            if (name.empty()) continue;
            const auto found = std::ranges::find(o_changes, name, &Change::name);
            if (found == o_changes.end()) return Fail(fmt::format("the save has no change \"{}\"", name));
            // Copied, not moved, so a name listed twice still finds its change and is tried twice.
            // The file's order becomes the order of the tries.
            named.push_back(*found);
        }
        o_changes = std::move(named);
        return true;
    }

    std::vector<Change> Choose(std::vector<Change> a_changes) const {
        if (!m_options.only.empty())
            std::erase_if(a_changes, [&](const Change& a_change) {
                // One matching part is enough to keep a change.
                return std::ranges::none_of(m_options.only, [&](const std::string& a_part) {
                    return a_change.name.find(a_part) != std::string::npos;
                });
            });
        const auto all = a_changes.size();
        const auto sample = static_cast<std::size_t>(m_options.sample);
        if (sample == 0 || sample >= all) return a_changes;
        std::vector<Change> chosen;
        // Of 10 changes with a sample of 4, this takes 0, 2, 5 and 7. As the sample is smaller
        // than the whole, no index comes twice and nothing is moved from twice.
        for (std::size_t i = 0; i < sample; ++i) chosen.push_back(std::move(a_changes[i * all / sample]));
        return chosen;
    }

    bool Plays(std::size_t a_index) const {
        // Counts within the narrowed list: with 8, the changes 0, 8, 16 and so on are played. The
        // first test also keeps the remainder from dividing by 0.
        return m_options.playEvery > 0 && a_index % static_cast<std::size_t>(m_options.playEvery) == 0;
    }

    Try Prepare(const Change& a_change, bool a_play, std::string a_member = {}) {
        // The counter runs on through the whole sweep, so the undamaged tries, the changed ones
        // and the extra launch never share a folder.
        const fs::path folder = m_folder.Path() / std::to_string(m_tries++);
        Drive::Prepare(a_change, folder / "data");
        return {folder, a_play, std::move(a_member)};
    }

    /// The comparison means something only when the undamaged run can be had again, and warns of nothing.
    bool CheckUndamaged(const std::vector<Outcome>& a_usual) {
        // The first run stands for both save and backup, so a value that matches only the real
        // backup is not excused in the repeat.
        const Undamaged reference = {a_usual[0], a_usual[0]};
        for (const Outcome& outcome : a_usual) {
            if (!outcome.first || !outcome.second)
                return Fail(fmt::format("the undamaged save did not play: {}{}", outcome.failure, outcome.crash));
            // A warning marks the report as failed but does not end the sweep, so the warnings of
            // all the runs are reported.
            for (const std::string& line : outcome.firstLines)
                m_report.Fail(fmt::format("the undamaged run: {}", line));
            for (const std::string& line : outcome.secondLines)
                m_report.Fail(fmt::format("the undamaged run: {}", line));
        }
        // Index 4 is the repeat of index 0, both without play, so any finding means that the game
        // does not give the same result twice.
        const Verdict again(Unchanged(m_save, m_backup), a_usual[4], reference, false);
        if (!again.Findings().empty())
            return Fail(fmt::format("two undamaged runs differ: {}", again.Findings().front().detail));
        return true;
    }

    // Returns false so that a check can report its reason and give up in one statement.
    bool Fail(std::string a_reason) {
        m_report.Fail(std::move(a_reason));
        return false;
    }

    Session& m_session;
    const SweepOptions& m_options;
    Report& m_report;
    TempDir m_folder;
    int m_tries = 0;
    std::string m_save;
    std::string m_backup;
};

} // namespace

void RunSweep(Session& a_session, const SweepOptions& a_options, Report& o_report) {
    Sweep(a_session, a_options, o_report).Run();
}

} // namespace Qelvar::Drive
