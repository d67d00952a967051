#pragma once

#include "platform/core/BuildSettings.h"
#include "platform/host/Launch.h"

#include <CLI/CLI.hpp>

// For the programs' main files only: the option parser is slow to compile.

namespace Platform {

/// Adds the options that the game and its tools share.
inline void AddLaunchOptions(CLI::App& o_app, LaunchOptions& o_options) {
    o_app.set_version_flag("--version", o_app.get_name() + ' ' + std::string(BuildSettings::Version));
    o_app.add_option("--data-dir", o_options.dataDir, "Where progress and settings are kept")->type_name("DIR");
    o_app.add_option("--content", o_options.contentDirs, "The content folder; repeat it to lay one over another")
        ->check(CLI::ExistingDirectory.description(""))
        ->allow_extra_args(false)
        ->type_name("DIR");
    o_app.add_option("--lang", o_options.language, "Stands in for the device's language: EN, RU ...")
        ->check([](const std::string& a_code) {
            const bool isCode = a_code.size() >= 2 && std::isalpha(static_cast<unsigned char>(a_code[0])) &&
                                std::min(a_code.size(), a_code.find_first_of("_-")) <= 3;
            return isCode ? "" : a_code + " is not a language code";
        })
        ->type_name("CODE");
    o_app
        .add_option_function<std::string>(
            "--size",
            [&o_options](const std::string& a_text) {
                o_options.size = ParseWindowSize(a_text);
                if (!o_options.size) throw CLI::ValidationError("--size", a_text + " is not a size such as 540x960");
            },
            "The window's size")
        ->type_name("WxH");
    o_app.add_option("--scene", o_options.scene, "The scene to start with")->type_name("NAME")->capture_default_str();
    o_app.add_flag("--trace-input", o_options.traceInput, "Print the keys and the focus as the game sees them change");
}

/// Gives the exit code when the program has nothing more to do: after help, the version or a bad option.
inline std::optional<int> ParseCommandLine(CLI::App& o_app, int a_count, char** a_arguments) {
    try {
        o_app.parse(a_count, a_arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& a_error) {
        return o_app.exit(a_error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

} // namespace Platform
