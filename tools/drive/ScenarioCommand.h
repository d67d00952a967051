#pragma once

#include "tools/drive/Hands.h"
#include "tools/drive/Session.h"

#include <span>

namespace Qelvar::Drive {

class Bot;

/// Why a step failed, or nothing when it did not.
using Failure = std::optional<std::string>;

/// What a command has to work with: the game, and the words of its line that were not fixed by its form.
struct Step {
    Session& session;
    Hands& hands;
    Bot& bot;
    std::span<const std::string> arguments;

    const std::string& Word(std::size_t a_index) const { return arguments[a_index]; }
    float Number(std::size_t a_index) const;
};

/// One thing that a scenario can say.
///
/// In the form, a word in lower case stands for itself and `a|b` for a choice. `SECONDS` is a number that is not
/// negative; `+SECONDS`, `X`, `Y`, `DX`, `DY` and `AMOUNT` are any numbers; `TEXT` is the rest of the line; any other
/// word in capitals is one word.
struct ScenarioCommand {
    std::string_view form;
    /// Null for the words that mark a block, which the player of the scenario deals with itself.
    Failure (*run)(const Step&);
};

std::span<const ScenarioCommand> ScenarioCommands();

} // namespace Qelvar::Drive
