/*
 * Turns a script into commands and plays them against a session. Each line is split into words and
 * matched against the forms of the command table, and only when the whole script is understood
 * does the first command run. Play then walks the lines in order, jumping back to the start of a
 * retry block when a line in it fails. The session's error count and stop reason are looked at
 * after each command, so a step can fail without saying so itself.
 */
#include "tools/drive/Scenario.h"

#include "platform/assets/Assets.h"
#include "platform/core/Strings.h"
#include "tools/drive/Report.h"
#include "tools/drive/bot/Bot.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace Qelvar::Drive {

namespace {

constexpr int MostRetries = 30;

using Words = std::vector<std::string>;

struct Line {
    int number;
    std::string_view text;
    const ScenarioCommand* command = nullptr;
    Words arguments;
};

// Peeking at the start of a word lets # stand inside one: `tap "Slot #2" # buy` gives `tap` and
// `Slot #2`.
Words WordsOf(std::string_view a_line) {
    std::istringstream stream{std::string(a_line)};
    Words words;
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

std::optional<float> NumberOf(std::string_view a_word) {
    return ParseFloat(a_word.substr(a_word.starts_with('+') ? 1 : 0));
}

// Forms write fixed words in lower case, so the last letter tells, even for `+SECONDS`.
bool IsPlaceholder(std::string_view a_part) {
    return a_part.back() >= 'A' && a_part.back() <= 'Z';
}

bool Fits(std::string_view a_part, std::string_view a_word) {
    constexpr std::string_view Numbers[] = {"+SECONDS", "X", "Y", "DX", "DY", "AMOUNT"};
    if (a_part == "SECONDS") return NumberOf(a_word).value_or(-1) >= 0;
    if (std::ranges::count(Numbers, a_part) > 0) return NumberOf(a_word).has_value();
    return IsPlaceholder(a_part) || std::ranges::count(Split(a_part, '|'), a_word) > 0;
}

/// The arguments, when the words have that form.
std::optional<Words> Match(std::string_view a_form, Words a_words) {
    const std::vector<std::string_view> parts = Split(a_form, ' ');
    if (parts.back() == "TEXT" && a_words.size() > parts.size()) {
        // `expect text Title Hello big world` has two words more than its form; those from the
        // fourth on become the one word `Hello big world`, joined by single spaces.
        const std::span text = std::span(a_words).subspan(parts.size() - 1);
        text.front() = fmt::format("{}", fmt::join(text, " "));
        a_words.resize(parts.size());
    }
    if (a_words.size() != parts.size()) return std::nullopt;

    Words arguments;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!Fits(parts[i], a_words[i])) return std::nullopt;
        // Fixed words are dropped, choices and placeholders kept: `until hidden Shop` leaves
        // `hidden` and `Shop`, which the command reads by index.
        if (IsPlaceholder(parts[i]) || parts[i] != a_words[i]) arguments.push_back(a_words[i]);
    }
    return arguments;
}

Failure FindCommand(const Words& a_words, Line& o_line) {
    std::vector<std::string_view> nearForms;
    for (const ScenarioCommand& command : ScenarioCommands()) {
        if (std::optional<Words> arguments = Match(command.form, a_words)) {
            o_line.command = &command;
            o_line.arguments = std::move(*arguments);
            return std::nullopt;
        }
        // Forms with the same first word serve as the hint if nothing matches.
        if (Split(command.form, ' ').front() == a_words.front()) nearForms.push_back(command.form);
    }
    return nearForms.empty() ? "unknown command" : fmt::format("expected {}", fmt::join(nearForms, " or "));
}

} // namespace

float Step::Number(std::size_t a_index) const {
    return NumberOf(Word(a_index)).value_or(0);
}

Failure PlayScenario(Session& a_session, std::string_view a_script, std::string_view a_name) {
    const auto failureAt = [&](const Line& a_line, std::string_view a_reason) {
        return fmt::format("{}:{}: {}: {}", a_name, a_line.number, a_line.text, a_reason);
    };

    // Lines hold views into a_script, which has to outlive the play.
    std::vector<Line> lines;
    for (int number = 0; const std::string_view text : Split(a_script, '\n')) {
        Line line{++number, Trim(text)};
        const Words words = WordsOf(text);
        if (words.empty()) continue;
        if (const Failure failure = FindCommand(words, line)) return failureAt(line, *failure);
        lines.push_back(std::move(line));
    }
    if (lines.empty()) return fmt::format("{}: has no commands", a_name);

    Hands hands(a_session);
    Bot bot(a_session, hands);
    std::size_t blockStart = 0;
    int retriesLeft = 0;
    for (std::size_t next = 0; next < lines.size();) {
        const Line& line = lines[next++];
        if (!a_session.IsRunning()) return failureAt(line, "the game is not running");
        // These two have no function to run, so they must be caught before the call below. A block
        // starts at the line after `retry`, so jumping back does not refill the retries: a failing
        // block is played 31 times at most.
        if (line.command->form == "retry" || line.command->form == "done") {
            blockStart = next;
            retriesLeft = line.command->form == "retry" ? MostRetries : 0;
            continue;
        }
        const int errorsBefore = a_session.ErrorCount();
        const Failure failure = line.command->run({a_session, hands, bot, line.arguments});
        const bool logged = a_session.ErrorCount() > errorsBefore;
        // Whatever the line was waiting for, the game will not give it.
        if (const std::optional<std::string>& stop = a_session.StopReason()) return failureAt(line, GameStopped(*stop));
        // A logged error ends the play even inside a block; only a plain failure uses up a retry.
        if (failure && !logged && retriesLeft-- > 0)
            next = blockStart;
        else if (failure || logged)
            return failureAt(line, failure.value_or("an error was logged"));
    }
    return std::nullopt;
}

Failure PlayScenarioFile(Session& a_session, const std::filesystem::path& a_file) {
    // For `tests/shop.txt` that is `tests/shop`.
    const std::filesystem::path ownContent = a_file.parent_path() / a_file.stem();
    if (std::error_code ignored; a_file.has_extension() && is_directory(ownContent, ignored))
        Assets::Files().Mount(ownContent);
    std::ifstream file(a_file, std::ios::binary);
    if (!file) return fmt::format("{}: cannot be opened", a_file.string());
    std::ostringstream script;
    script << file.rdbuf();
    return PlayScenario(a_session, script.view(), a_file.string());
}

} // namespace Qelvar::Drive
