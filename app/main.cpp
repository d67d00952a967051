/*
 * Fills the launch options from the command line and then runs the application with them; an exit
 * code from parsing ends the program before that, and a standard exception on the way makes it 1.
 */
#include "platform/host/Application.h"
#include "platform/host/CommandLine.h"

#include <fmt/core.h>

int main(int a_count, char** a_arguments) try {
    CLI::App app("Qelvar, a squad action game. Steer with a finger, the mouse or W, A, S and D.", "qelvar");
    Platform::LaunchOptions options;
    Platform::AddLaunchOptions(app, options);
    if (const std::optional<int> exitCode = Platform::ParseCommandLine(app, a_count, a_arguments)) return *exitCode;
    return Platform::RunApplication("Qelvar", options);
} catch (const std::exception& a_error) {
    fmt::print(stderr, "qelvar: {}\n", a_error.what());
    return 1;
}
