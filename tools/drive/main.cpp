/*
 * Runs one command of the driver and ends with a report and an exit code. Each command's declare
 * function adds its options to a CLI11 subcommand and returns an action, which main keeps until
 * the command line has been parsed. Main then looks for the command that was named and hands its
 * action to Execute, which opens the session, runs the action and prints the report. Declaring and
 * running happen at different times, so an action has to hold on to whatever options it will read.
 */
#include "platform/host/CommandLine.h"
#include "platform/text/BitmapExport.h"
#include "tools/drive/Bench.h"
#include "tools/drive/ContentCheck.h"
#include "tools/drive/Preview.h"
#include "tools/drive/Report.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/Tour.h"
#include "tools/drive/campaign/Campaign.h"
#include "tools/drive/monkey/Monkey.h"
#include "tools/drive/sweep/Launches.h"
#include "tools/drive/sweep/Sweep.h"

using namespace Qelvar::Drive;

namespace {

using Action = std::function<void(Session&, Report&)>;

/// One of the driver's commands. `declare` adds its own options, and gives what to do once they have been read.
struct Command {
    // Also the key by which main asks CLI11 which command was given, so no two entries may share a
    // name.
    const char* name;
    const char* summary;
    // Called for every command before parsing, whichever one is wanted, so real work belongs in
    // the action it returns.
    Action (*declare)(CLI::App&);
    // When false, main empties the launch scene before the session starts. The table fills these
    // fields by position, so an entry that sets isHidden has to spell this one out too.
    bool bootsTheGame = true;
    /// Only the driver runs it, and no one is told of it.
    bool isHidden = false;
};

Action DeclareRun(CLI::App& o_app) {
    const CLI::Option* file = o_app.add_option("FILE", "The scenario")->required();
    std::string forms = "Scenario commands:";
    // The help's list is built from the scenario commands themselves, so a new one shows up with
    // no change here.
    for (const ScenarioCommand& command : ScenarioCommands()) forms += fmt::format("\n  {}", command.form);
    o_app.footer(forms);
    // FILE is read inside the action because it has no value until the line is parsed. The option
    // belongs to the CLI::App, which main keeps until the action has run, so the pointer stays
    // good.
    return [file](Session& a_session, Report& o_report) {
        if (const Failure failure = PlayScenarioFile(a_session, file->as<std::string>())) o_report.Fail(*failure);
    };
}

Action DeclareCheck(CLI::App&) {
    return [](Session&, Report& o_report) {
        // Each problem is a failure of its own, and the count is added even when it is zero.
        const std::vector<std::string> problems = CheckContent();
        for (const std::string& problem : problems) o_report.Fail(problem);
        o_report.Add("problems", problems.size());
    };
}

Action DeclarePreview(CLI::App& o_app) {
    // CLI11 writes into these fields while parsing, after this function has returned, and the
    // lambda's copy of the pointer keeps them alive until the action is done. A std::function
    // needs what it holds to be copyable, which rules out a unique_ptr. The other commands with an
    // options struct work the same way.
    const auto options = std::make_shared<PreviewOptions>();
    o_app.add_option("ADDRESS", options->addresses, "Models or templates")->required();
    const CLI::Option* file = o_app.add_option("--out", "The PNG file to write")->required();
    // The delimiter splits a single argument, so --clip Idle,Run gives two clips.
    o_app.add_option("--clip", options->clips, "Plays these clips, each over the one before")->delimiter(',');
    o_app.add_option("--animation", options->animation, "The graph for a model's clips")->capture_default_str();
    o_app.add_option("--seconds", options->seconds, "Shows a template over this long")->check(CLI::Range(0.0, 600.0));
    o_app.add_option("--at", options->places, "Shows all together, as the game's camera does over each place")
        ->delimiter(',')
        ->type_name("X,Y,...");
    return [options, file](Session& a_session, Report& o_report) {
        const std::optional<Bitmap> sheet = MakeContactSheet(a_session, *options);
        // The sheet is tested first, so nothing is saved when none was made. Both cases end in the
        // same message.
        if (!sheet || !SavePng(*sheet, file->as<std::string>())) o_report.Fail("No picture was written");
    };
}

Action DeclareBench(CLI::App& o_app) {
    const auto options = std::make_shared<BenchOptions>();
    // capture_default_str puts into the help the value that the field holds at this moment, which
    // is the struct's own default.
    o_app.add_option("--enemies", options->enemies, "How many are kept alive")
        ->check(CLI::Range(0, 100000))
        ->capture_default_str();
    o_app.add_flag("--draw", options->draw, "Also draws every frame, and reports the worst counts");
    return [options](Session& a_session, Report& o_report) { RunBench(a_session, *options, o_report); };
}

Action DeclareCampaign(CLI::App& o_app) {
    const auto options = std::make_shared<CampaignOptions>();
    o_app.add_option("--levels", options->levels, "Stops when this many are won")
        ->check(CLI::PositiveNumber)
        ->type_name("K");
    o_app.add_flag("--no-ads", options->noAds, "Takes nothing that is offered for an advertisement");
    o_app.add_flag("--idle", options->idle, "First tries each level without steering, and counts only those tries");
    return [options](Session& a_session, Report& o_report) { RunCampaign(a_session, *options, o_report); };
}

Action DeclareMonkey(CLI::App& o_app) {
    const auto options = std::make_shared<MonkeyOptions>();
    // There is no default length: the parser refuses a line that leaves this out or gives zero.
    o_app.add_option("--minutes", options->minutes, "Of game time")->check(CLI::PositiveNumber)->required();
    o_app.add_option("--draw-every", options->drawEvery, "Also draws a frame this often")
        ->check(CLI::PositiveNumber)
        ->type_name("SECONDS");
    o_app.add_flag("--trace", options->trace, "Prints every action");
    return [options](Session& a_session, Report& o_report) { RunMonkey(a_session, *options, o_report); };
}

Action DeclareTour(CLI::App& o_app) {
    const CLI::Option* folder = o_app.add_option("--out", "The folder for the pictures")->required();
    return [folder](Session& a_session, Report& o_report) { RunTour(a_session, folder->as<std::string>(), o_report); };
}

Action DeclareSweep(CLI::App& o_app) {
    const auto options = std::make_shared<SweepOptions>();
    o_app.add_option("--save", options->save, "A preferences.json that a campaign made; its .bak is its backup")
        ->required()
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    o_app.add_option("--jobs", options->jobs, "Changes tried side by side")
        ->check(CLI::Range(1, 256))
        ->type_name("N")
        ->capture_default_str();
    o_app.add_option("--sample", options->sample, "Tries only so many, spread evenly over all")->type_name("N");
    // An option that takes a list would also take the words after it. With one value each time,
    // --only gold --only gems gives two.
    o_app.add_option("--only", options->only, "Tries only the changes whose names hold this; repeat it for more")
        ->allow_extra_args(false)
        ->type_name("TEXT");
    o_app.add_option("--changes", options->named, "Tries only the changes named in the file, one a line")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    // Zero passes this check, unlike the one for --timeout.
    o_app.add_option("--play-every", options->playEvery, "Plays a short level between the launches of every K-th")
        ->check(CLI::NonNegativeNumber)
        ->type_name("K")
        ->capture_default_str();
    o_app.add_option("--timeout", options->timeoutSeconds, "A try that takes longer hangs")
        ->check(CLI::PositiveNumber)
        ->type_name("SECONDS")
        ->capture_default_str();
    o_app.add_flag("--list", options->list, "Names the changes, and tries none");
    return [options](Session& a_session, Report& o_report) { RunSweep(a_session, *options, o_report); };
}

Action DeclareSweepLaunches(CLI::App& o_app) {
    const auto options = std::make_shared<LaunchesOptions>();
    o_app.add_option("--clock", options->clock, "The calendar at the first launch, in Unix seconds");
    o_app.add_flag("--play", options->play, "Plays a short level between the launches");
    return [options](Session& a_session, Report& o_report) { RunSweepLaunches(a_session, *options, o_report); };
}

// Main stores the actions in this order and finds them by the same index.
constexpr Command Commands[] = {
    {"run", "Plays a scenario, and stops at the first line that fails", DeclareRun},
    {"check", "Loads all content and says what is wrong with it", DeclareCheck, false},
    {"campaign", "The bot plays the whole game, and prints a row a play", DeclareCampaign},
    {"bench", "Measures the frame with a horde around the squad", DeclareBench},
    {"monkey", "Plays at random, and stops at the first thing that goes wrong", DeclareMonkey},
    {"tour", "Takes a picture of every screen and every level, and checks their texts", DeclareTour},
    {"preview", "Draws a contact sheet of models or templates", DeclarePreview, false},
    {"sweep", "Tries one change at a time to a save, and says which of them cost more than they may", DeclareSweep,
     false},
    {"sweep-launches", "One try of the sweep", DeclareSweepLaunches, true, true},
};

void AddSessionOptions(CLI::App& o_app, SessionOptions& o_options) {
    AddLaunchOptions(o_app, o_options.launch);
    o_app.add_option("--seed", o_options.seed, "Decides every random number")->type_name("N")->capture_default_str();
    o_app.add_option("--fps", o_options.fps, "Frames to a game second")
        ->check(CLI::Range(10, 1000))
        ->type_name("N")
        ->capture_default_str();
    o_app.add_option("--safe-area", o_options.cutouts, "The pixels that cut-outs hide")
        ->delimiter(',')
        ->type_name("TOP,BOTTOM");
}

int Execute(const Action& a_action, const SessionOptions& a_options) {
    Session session(a_options);
    Report report;
    // A session that is not running skips the action, but the report is still closed and printed.
    if (session.IsRunning()) a_action(session, report);
    // Close runs before IsOk is asked, so a failure that closing might add would still reach the
    // exit code.
    fmt::print("{}\n", report.Close(session));
    return report.IsOk() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// The handler covers parsing, the start of the session and the action. An exception from the
// action leaves Execute before its print, so the message on stderr then takes the place of the
// report.
int main(int a_count, char** a_arguments) try {
    CLI::App app("Runs Qelvar under scripted input, with no window. The last line is a JSON report.", "qelvar-drive");
    SessionOptions options;
    AddSessionOptions(app, options);
    // With fallthrough a command passes options it does not know up to the app, so --seed 7 bench
    // and bench --seed 7 both work. It is set before the commands are added, because a CLI11
    // subcommand takes the setting over from its parent when it is made.
    app.fallthrough()->require_subcommand(1);

    std::vector<Action> actions;
    for (const Command& command : Commands) {
        CLI::App& subcommand = *app.add_subcommand(command.name, command.summary);
        // An empty group name keeps the command out of CLI11's help, though it can still be run.
        if (command.isHidden) subcommand.group("");
        actions.push_back(command.declare(subcommand));
    }
    // A code given back here ends the program before any session exists.
    if (const std::optional<int> exitCode = ParseCommandLine(app, a_count, a_arguments)) return *exitCode;

    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!app.got_subcommand(Commands[i].name)) continue;
        // Comes after parsing, so that a scene set by the launch options is dropped as well.
        if (!Commands[i].bootsTheGame) options.launch.scene.clear();
        return Execute(actions[i], options);
    }
    return EXIT_FAILURE;
} catch (const std::exception& a_error) {
    fmt::print(stderr, "qelvar-drive: {}\n", a_error.what());
    return EXIT_FAILURE;
}
