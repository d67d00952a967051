/*
 * Runs each try of the sweep as a child process of this same program, several at a time, and turns
 * what each leaves behind into an outcome. The child's output goes to two files in the try's
 * folder; once it has ended, its report and its log lines are read from them, and then the data
 * folder is surveyed. A child that outlasts the timeout is killed and surveyed without its report
 * being read. Tries that run together need folders of their own, as the file names in them are
 * fixed.
 */
#include "tools/drive/sweep/Runner.h"

#include "platform/core/Strings.h"
#include "tools/drive/sweep/Launches.h"
#include "tools/drive/sweep/SaveFile.h"

#include <fstream>
#include <thread>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is handed to the child, which so gets the same
// environment.
extern char** environ;

namespace Qelvar::Drive {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Both files lie beside the "data" folder, not in it, so they do not turn up in the survey's list
// of files.
constexpr std::string_view Output = "out.txt";
constexpr std::string_view Errors = "err.txt";

// A file that cannot be opened gives an empty text, which further on counts as no report.
std::string ReadFile(const fs::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The text put in is not searched again, since the search goes on behind the match. The text
// looked for must not be empty: it would be found at the same place for ever.
std::string ReplaceAll(std::string_view a_text, std::string_view a_what, std::string_view a_with) {
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t found = a_text.find(a_what, at);
        // Without a further match the count is huge, and substr cuts it down to the rest of the
        // text.
        result += a_text.substr(at, found - at);
        if (found == std::string_view::npos) return result;
        result += a_with;
        at = found + a_what.size();
    }
}

// Strings are taken without their quotes, so the values come back as the child's own map held
// them.
Holdings HoldingsOf(const OrderedJson& a_json) {
    Holdings held;
    for (const auto& [key, value] : a_json.items())
        held[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return held;
}

// Line breaks at the end are dropped first: "a\nb\n\n" gives "b". Text without a break is returned
// whole.
std::string LastLine(const std::string& a_text) {
    std::string_view text = a_text;
    while (text.ends_with('\n')) text.remove_suffix(1);
    return std::string(text.substr(text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n') + 1));
}

/// Reads what the process left behind.
Outcome Read(const Try& a_try, int a_status) {
    Outcome outcome;
    const std::string errors = ReadFile(a_try.folder / Errors);
    bool isSecond = false;
    bool isFighting = false;
    for (const std::string_view line : Split(errors, '\n')) {
        if (line == SecondLaunchMark) isSecond = true;
        // Other lines leave the state as it is. Between the two marks warnings are dropped, but
        // errors still count.
        if (line == FightBeginsMark || line == FightEndsMark) isFighting = line == FightBeginsMark;
        // The folder differs from try to try, and what the game says of it should not.
        if ((line.starts_with("warning: ") && !isFighting) || line.starts_with("error: "))
            (isSecond ? outcome.secondLines : outcome.firstLines)
                .push_back(ReplaceAll(line, (a_try.folder / "data").string(), "DATA"));
        // The sanitizers go on after undefined behaviour, and so would a player's game.
        if (line.find("runtime error:") != std::string_view::npos && outcome.crash.empty())
            outcome.crash = fmt::format("undefined behaviour: {}", line);
    }
    // The report is the last line of the output, so whatever was printed before it does no harm.
    // Parsing without exceptions gives a discarded value for a broken or missing report, which is
    // not an object either.
    const OrderedJson report = OrderedJson::parse(LastLine(ReadFile(a_try.folder / Output)), nullptr, false);
    if (!report.is_object()) {
        outcome.end = Outcome::EEnd::Crashed;
        const std::string said = LastLine(errors);
        // The status holds either a signal or an exit code, and each macro has a meaning just for
        // its own case.
        outcome.crash = WIFSIGNALED(a_status) ? fmt::format("signal {}: {}", WTERMSIG(a_status), said)
                                              : fmt::format("exit {} with no report: {}", WEXITSTATUS(a_status), said);
        return outcome;
    }
    // Undefined behaviour makes the try a crash even though the child went on to its report; the
    // holdings are still read below.
    if (!outcome.crash.empty()) outcome.end = Outcome::EEnd::Crashed;
    outcome.failure = report.value("failure", "");
    if (report.contains("first")) outcome.first = HoldingsOf(report["first"]);
    if (report.contains("second")) outcome.second = HoldingsOf(report["second"]);
    return outcome;
}

// Adds what the data folder holds after the run. It must come after the log has been read, because
// that assigns the whole outcome anew.
void Survey(const Try& a_try, Outcome& o_outcome) {
    const fs::path data = a_try.folder / "data";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(data, error))
        o_outcome.files.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to make tries
    // comparable.
    std::ranges::sort(o_outcome.files);
    const fs::path save = data / Hold::SaveItself;
    // A pipe in the save's place would block the read, so anything but a regular file ends the
    // survey here, with the text left unset.
    if (!fs::is_regular_file(fs::symlink_status(save, error))) return;
    o_outcome.save = ReadFile(save);
    const SaveFile file(o_outcome.save);
    if (a_try.member.empty()) return;
    const auto member = file.Members().find(a_try.member);
    // A member that is gone from the file leaves this unset, which tells it from one that is still
    // there with another value.
    if (member != file.Members().end()) o_outcome.memberText = member->dump();
}

} // namespace

// At least one job is needed: with none, the loop in Run would start nothing and never end.
Runner::Runner(const SessionOptions& a_options, double a_clock, int a_jobs, std::chrono::seconds a_timeout)
    : m_options(a_options), m_clock(a_clock), m_jobs(std::max(a_jobs, 1)), m_timeout(a_timeout) {}

std::vector<std::string> Runner::Arguments(const Try& a_try) const {
    // On Linux this link leads to the running executable, so the child is the same build whatever
    // the working directory.
    std::vector<std::string> arguments = {fs::read_symlink("/proc/self/exe").string(),
                                          "--data-dir",
                                          (a_try.folder / "data").string(),
                                          "--seed",
                                          std::to_string(m_options.seed),
                                          "--fps",
                                          std::to_string(m_options.fps)};
    for (const fs::path& folder : m_options.launch.contentDirs) {
        arguments.emplace_back("--content");
        arguments.push_back(fs::absolute(folder).string());
    }
    if (!m_options.launch.language.empty()) arguments.insert(arguments.end(), {"--lang", m_options.launch.language});
    if (const std::optional<glm::ivec2> size = m_options.launch.size)
        arguments.insert(arguments.end(), {"--size", fmt::format("{}x{}", size->x, size->y)});
    arguments.insert(arguments.end(), {"sweep-launches", "--clock", fmt::format("{:.0f}", m_clock)});
    if (a_try.play) arguments.emplace_back("--play");
    return arguments;
}

// Outcomes stand in the order of the tries, whatever order they end in; the callback is called on
// this thread as each one ends.
std::vector<Outcome> Runner::Run(const std::vector<Try>& a_tries, const OnEach& a_onEach) {
    struct Running {
        std::size_t index;
        pid_t process;
        Clock::time_point since;
    };
    std::vector<Outcome> outcomes(a_tries.size());
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < a_tries.size() || !running.empty()) {
        while (next < a_tries.size() && std::ssize(running) < m_jobs) {
            const Try& attempt = a_tries[next];
            const std::vector<std::string> arguments = Arguments(attempt);
            std::vector<char*> argv;
            // The pointers lead into the strings of arguments, which must live until the spawn has
            // returned.
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
            const std::string output = (attempt.folder / Output).string();
            const std::string errors = (attempt.folder / Errors).string();
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
            pid_t process = 0;
            // The error number is the return value here, not errno. A child that could not be
            // started takes up no job and is not surveyed.
            const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (error != 0) {
                outcomes[next].end = Outcome::EEnd::Crashed;
                outcomes[next].crash = fmt::format("it could not be started: {}", std::strerror(error));
                if (a_onEach) a_onEach(next, outcomes[next]);
            } else {
                running.push_back({next, process, Clock::now()});
            }
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The test does the work as well: it collects the child and fills in its outcome. That
        // holds because erase_if asks once for each element, and a child can be waited for
        // successfully just once.
        std::erase_if(running, [&](const Running& a_running) {
            int status = 0;
            const pid_t ended = waitpid(a_running.process, &status, WNOHANG);
            // Zero from waitpid means still running, so a child that has ended is not late, even
            // if that is noticed after the timeout.
            const bool isLate = ended == 0 && Clock::now() - a_running.since > m_timeout;
            if (ended == 0 && !isLate) return false;
            Outcome& outcome = outcomes[a_running.index];
            if (isLate) {
                kill(a_running.process, SIGKILL);
                // This wait blocks until the killed child is gone. It leaves no zombie, and the
                // survey does not read files that are still being written.
                waitpid(a_running.process, &status, 0);
                outcome.end = Outcome::EEnd::Hung;
            } else {
                outcome = Read(a_tries[a_running.index], status);
            }
            Survey(a_tries[a_running.index], outcome);
            if (a_onEach) a_onEach(a_running.index, outcome);
            return true;
        });
    }
    return outcomes;
}

} // namespace Qelvar::Drive
